#include "composition/CalendarChecks.h"
#include "game_support/GameTest.h"
#include "standins/backend/store/Content.h"

#include <gmock/gmock.h>

namespace Composition {
namespace {

using Standins::Backend::CalendarEntry;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class CalendarChecksTest : public Testing::GameTest {
protected:
    static std::vector<std::string> Check(std::string templateId, std::string_view config) {
        const CalendarEntry entry{.id = "tried", .templateId = std::move(templateId), .configs = {ParseJson(config)}};
        std::vector<std::string> problems;
        CheckCalendarEntries(problems, std::span{&entry, 1});
        return problems;
    }

    static std::vector<std::string> CheckOffer(std::string_view offer) {
        return Check("daily_offers", fmt::format(R"({{"offers": [{}]}})", offer));
    }
};

TEST_F(CalendarChecksTest, AnOfferCostsNoMoreThanTheShopAsksForTheSameAndSellsNothingThatEveryPlayerComesToOwn) {
    struct Case {
        std::string_view offer;
        std::optional<std::string_view> problem;
    };
    // The shop sells a silver chest for 25 gems, and a gem is worth 20 coins; the road gives the viking at 270.
    for (
        const Case& each : {
            Case{R"({"rewardType": "chest", "id": "chest_silver", "amount": 2, "priceCurrency": "gem", "price": 50})",
                 std::nullopt},
            Case{R"({"rewardType": "chest", "id": "chest_silver", "amount": 2, "priceCurrency": "gem", "price": 51})",
                 "costs 51 gems' worth, and the shop sells the same for 50"},
            Case{R"({"rewardType": "chest", "id": "chest_silver", "amount": 1, "priceCurrency": "gold", "price": 600})",
                 "costs 30 gems' worth, and the shop sells the same for 25"},
            Case{R"({"rewardType": "chest", "id": "chest_silver", "amount": 1, "isFree": true})", std::nullopt},
            // Five tickets are 22 gems in the shop's pack of five, ten are 44 at that pack's rate.
            Case{R"({"rewardType": "ticket", "amount": 5, "priceCurrency": "gem", "price": 22})", std::nullopt},
            Case{R"({"rewardType": "ticket", "amount": 10, "priceCurrency": "gold", "price": 900})",
                 "costs 45 gems' worth, and the shop sells the same for 44"},
            Case{R"({"rewardType": "costume", "id": "viking", "amount": 1, "priceCurrency": "gem", "price": 10})",
                 "sells 'viking', and the road gives it at 270 trophies"},
            Case{R"({"rewardType": "costume", "id": "rookie", "amount": 1, "priceCurrency": "gem", "price": 5})",
                 "sells 'rookie', and every player starts with it"},
            Case{
                R"({"rewardType": "costumefragment", "id": "viking", "amount": 5, "priceCurrency": "gold", "price": 1})",
                "sells 'viking'"},
            // The road gives robot shards from 1,220 trophies on.
            Case{R"({"rewardType": "costume", "id": "robot", "amount": 1, "priceCurrency": "gem", "price": 90})",
                 "sells 'robot', whose shards the road gives from 1220 trophies"},
        }) {
        SCOPED_TRACE(each.offer);
        if (each.problem)
            EXPECT_THAT(CheckOffer(each.offer), ElementsAre(HasSubstr(*each.problem)));
        else
            EXPECT_THAT(CheckOffer(each.offer), IsEmpty());
    }
}

TEST_F(CalendarChecksTest, CostumesAndTheirShardsCostNoMoreThanTheirRaritysWorth) {
    struct Case {
        std::string_view offer;
        std::optional<std::string_view> problem;
    };
    // A chef shard is worth a gem, a wizard shard five and the chef ten; a gem is worth 20 coins.
    for (
        const Case& each : {
            Case{
                R"({"rewardType": "costumefragment", "id": "chef", "amount": 10, "priceCurrency": "gold", "price": 200})",
                std::nullopt},
            Case{
                R"({"rewardType": "costumefragment", "id": "chef", "amount": 10, "priceCurrency": "gem", "price": 40})",
                "costs 40 gems' worth, and the shop sells the same for 10"},
            Case{
                R"({"rewardType": "costumefragment", "id": "wizard", "amount": 10, "priceCurrency": "gem", "price": 40})",
                std::nullopt},
            Case{R"({"rewardType": "costumefragment", "id": "wizard", "amount": 10, "priceCurrency": "gold",
                     "price": 1020})",
                 "costs 51 gems' worth, and the shop sells the same for 50"},
            Case{R"({"rewardType": "costume", "id": "chef", "amount": 1, "priceCurrency": "gem", "price": 11})",
                 "costs 11 gems' worth, and the shop sells the same for 10"},
        }) {
        SCOPED_TRACE(each.offer);
        if (each.problem)
            EXPECT_THAT(CheckOffer(each.offer), ElementsAre(HasSubstr(*each.problem)));
        else
            EXPECT_THAT(CheckOffer(each.offer), IsEmpty());
    }
}

TEST_F(CalendarChecksTest, ATimedPrizeIsNothingThatEveryPlayerOwnsByTheTrophiesThatOpenIt) {
    struct Case {
        std::string_view config;
        std::optional<std::string_view> problem;
    };
    for (const Case& each : {
             // Everyone starts with the default smash effect.
             Case{
                 R"({"challengeId": "rumble_week", "trophyRequired": 450,
                      "challengePath": [{"type": "smash-fx", "id": "pow", "amount": 1}]})",
                 "'pow' of run 1 is a prize that every player owns by 450 trophies: every player starts with it"},
             // The road gives the autumn leaves at 570 trophies.
             Case{R"({"challengeId": "rumble_week", "trophyRequired": 600,
                      "challengePath": [{"type": "trail", "id": "leaves", "amount": 1}]})",
                  "'leaves' of run 1 is a prize that every player owns by 600 trophies: the road gives it at 570"},
             Case{R"({"challengeId": "rumble_week", "trophyRequired": 500,
                      "challengePath": [{"type": "trail", "id": "leaves", "amount": 1}]})",
                  std::nullopt},
             // Fragments make nobody an owner.
             Case{R"({"challengeId": "rumble_week", "trophyRequired": 600,
                      "challengePath": [{"type": "costume-fragment", "id": "viking", "amount": 5}]})",
                  std::nullopt},
             Case{R"({"challengeId": "nowhere"})", "'nowhere', which is not a timed one"},
             Case{R"({"challengeId": "rumble_week", "trophyRequired": "many"})", "does not read"},
         }) {
        SCOPED_TRACE(each.config);
        if (each.problem)
            EXPECT_THAT(Check("timed_challenges", each.config), ElementsAre(HasSubstr(*each.problem)));
        else
            EXPECT_THAT(Check("timed_challenges", each.config), IsEmpty());
    }
}

} // namespace
} // namespace Composition
