/*
 * Feeds small made-up calendar entries, shop offers and spin packs to the content checks and
 * compares the problems they report. The helpers wrap a fragment of JSON in the smallest valid
 * surroundings, run CheckCalendarEntries or CheckChase, and return the list of messages, which is
 * empty when the content is in order. The entries are invented, but they are judged against the
 * installed shop, road, challenges and fallback rewards. The trophy counts, prices and ids
 * expected here therefore have to change along with that data.
 */
#include "app/configs/ShopPacks.h"
#include "composition/CalendarChecks.h"
#include "composition/ChaseChecks.h"
#include "game_support/GameTest.h"
#include "standins/backend/store/Content.h"

#include <gmock/gmock.h>

namespace Composition {
namespace {

using Standins::Backend::CalendarEntry;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class CalendarChecksTest : public Testing::GameTest {
protected:
    // Returns the problems of one entry that holds a single config. Messages count the configs as
    // runs, from 1, so whatever is wrong in this config is reported for run 1.
    static std::vector<std::string> Check(std::string templateId, std::string_view config) {
        const CalendarEntry entry{.id = "tried", .templateId = std::move(templateId), .configs = {ParseJson(config)}};
        std::vector<std::string> problems;
        // The span covers just this local entry. That is enough, because the problems are copied
        // out as strings and outlive it.
        CheckCalendarEntries(problems, std::span{&entry, 1});
        return problems;
    }

    // Callers pass a bare offer object, which becomes the only element of the offers list. The
    // doubled braces in the format string stand for literal ones, and the single pair in the
    // brackets takes the offer.
    static std::vector<std::string> CheckOffer(std::string_view offer) {
        return Check("daily_offers", fmt::format(R"({{"offers": [{}]}})", offer));
    }

    /// An offer and the one problem it has, if any.
    struct OfferCase {
        std::string_view offer;
        // Part of the expected message is enough, so a case can name just the prices or the reason
        // that it is about. Without a value, the offer has to be accepted.
        std::optional<std::string_view> problem;
    };
    static void ExpectOffers(std::initializer_list<OfferCase> cases) {
        for (const OfferCase& each : cases) {
            // Names the offer in the output when a check fails, since the cases all run through
            // the same two expectations.
            SCOPED_TRACE(each.offer);
            // The matcher asks for exactly one message. An offer that is reported for its price
            // and for its owner as well would fail, so each case proves one rule on its own.
            if (each.problem)
                EXPECT_THAT(CheckOffer(each.offer), ElementsAre(HasSubstr(*each.problem)));
            else
                EXPECT_THAT(CheckOffer(each.offer), IsEmpty());
        }
    }

    /// A pack whose chase is `tiers` and the showcase, against the installed road and challenges and an event.
    static std::vector<std::string> CheckPack(std::string_view showcase, std::string_view tiers,
                                              std::string templateId = "", std::string_view config = "{}") {
        // The showcase is spliced in as bare fields of the pack, without braces of its own, and
        // the tiers as elements of the rewardData list. An empty tiers string leaves an empty
        // list, so the showcase is then the only thing the pack is played for.
        const auto pack = FromJson<App::LuckySpinPack>(
            ParseJson(fmt::format(R"({{"id": "tried", {}, "rewardData": [{}]}})", showcase, tiers)));
        // With the default arguments this entry has no template and an empty config, so it gives
        // nothing away, and any problem comes from the installed data. Its id appears in messages
        // as backend/calendar/event.json.
        const CalendarEntry entry{.id = "event", .templateId = std::move(templateId), .configs = {ParseJson(config)}};
        std::vector<std::string> problems;
        // Both the pack and the entry are passed as spans of one, so the messages can concern only
        // this pack.
        CheckChase(problems, std::span{&pack, 1}, std::span{&entry, 1});
        return problems;
    }
};

// Prices are compared in gems, and the limit itself is allowed: two silver chests may cost 2 * 25
// = 50, but not 51. Coins are converted first, so 600 are 600 / 20 = 30 gems against 25 for one
// chest, and 900 are 45 against 2 * 22 = 44 for ten tickets. Things that players come to own
// anyway are reported at any price, as the viking's fragments are for a single coin.
TEST_F(CalendarChecksTest, AnOfferCostsNoMoreThanTheShopAsksForTheSameAndSellsNothingThatEveryPlayerComesToOwn) {
    // The shop sells a silver chest for 25 gems, and a gem is worth 20 coins; the road gives the viking at 270.
    ExpectOffers({
        OfferCase{R"({"rewardType": "chest", "id": "chest_silver", "amount": 2, "priceCurrency": "gem", "price": 50})",
                  std::nullopt},
        OfferCase{R"({"rewardType": "chest", "id": "chest_silver", "amount": 2, "priceCurrency": "gem", "price": 51})",
                  "costs 51 gems' worth, and the shop sells the same for 50"},
        OfferCase{
            R"({"rewardType": "chest", "id": "chest_silver", "amount": 1, "priceCurrency": "gold", "price": 600})",
            "costs 30 gems' worth, and the shop sells the same for 25"},
        OfferCase{R"({"rewardType": "chest", "id": "chest_silver", "amount": 1, "isFree": true})", std::nullopt},
        // Five tickets are 22 gems in the shop's pack of five, ten are 44 at that pack's rate.
        OfferCase{R"({"rewardType": "ticket", "amount": 5, "priceCurrency": "gem", "price": 22})", std::nullopt},
        OfferCase{R"({"rewardType": "ticket", "amount": 10, "priceCurrency": "gold", "price": 900})",
                  "costs 45 gems' worth, and the shop sells the same for 44"},
        OfferCase{R"({"rewardType": "costume", "id": "viking", "amount": 1, "priceCurrency": "gem", "price": 10})",
                  "sells 'viking', and the road gives it at 270 trophies"},
        OfferCase{R"({"rewardType": "costume", "id": "rookie", "amount": 1, "priceCurrency": "gem", "price": 5})",
                  "sells 'rookie', and every player starts with it"},
        OfferCase{
            R"({"rewardType": "costumefragment", "id": "viking", "amount": 5, "priceCurrency": "gold", "price": 1})",
            "sells 'viking'"},
        // The road gives robot shards from 1,220 trophies on.
        OfferCase{R"({"rewardType": "costume", "id": "robot", "amount": 1, "priceCurrency": "gem", "price": 90})",
                  "sells 'robot', whose shards the road gives from 1220 trophies"},
    });
}

// What the shop does not sell as such is measured by its rarity, and the same price can be right
// for one and wrong for another: 40 gems are too much for ten chef shards, worth 10 * 1, but not
// for ten wizard shards, worth 10 * 5. In coins, 200 / 20 = 10 just reaches the chef's limit, and
// 1020 / 20 = 51 passes the wizard's by one.
TEST_F(CalendarChecksTest, CostumesAndTheirShardsCostNoMoreThanTheirRaritysWorth) {
    // A chef shard is worth a gem, a wizard shard five and the chef ten; a gem is worth 20 coins.
    ExpectOffers({
        OfferCase{
            R"({"rewardType": "costumefragment", "id": "chef", "amount": 10, "priceCurrency": "gold", "price": 200})",
            std::nullopt},
        OfferCase{
            R"({"rewardType": "costumefragment", "id": "chef", "amount": 10, "priceCurrency": "gem", "price": 40})",
            "costs 40 gems' worth, and the shop sells the same for 10"},
        OfferCase{
            R"({"rewardType": "costumefragment", "id": "wizard", "amount": 10, "priceCurrency": "gem", "price": 40})",
            std::nullopt},
        OfferCase{R"({"rewardType": "costumefragment", "id": "wizard", "amount": 10, "priceCurrency": "gold",
                     "price": 1020})",
                  "costs 51 gems' worth, and the shop sells the same for 50"},
        OfferCase{R"({"rewardType": "costume", "id": "chef", "amount": 1, "priceCurrency": "gem", "price": 11})",
                  "costs 11 gems' worth, and the shop sells the same for 10"},
    });
}

// The trophies that a challenge asks for decide whether its prize is worth anything. The leaves
// come from the road at 570, so behind 600 trophies everyone who can play has them already, while
// at 500 nobody has to. A prize that players start with is wrong at any number.
TEST_F(CalendarChecksTest, ATimedPrizeIsNothingThatEveryPlayerOwnsByTheTrophiesThatOpenIt) {
    struct Case {
        std::string_view config;
        std::optional<std::string_view> problem;
    };
    // The last two cases never get as far as a prize. An unknown challenge and a trophy count that
    // is not a number have to come back as reported problems, not as exceptions that would end the
    // whole check.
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
        // As with the offers, exactly one message is expected or none, so a config that breaks one
        // rule must not set off another.
        if (each.problem)
            EXPECT_THAT(Check("timed_challenges", each.config), ElementsAre(HasSubstr(*each.problem)));
        else
            EXPECT_THAT(Check("timed_challenges", each.config), IsEmpty());
    }
}

// A pack loses its point when its chase can be had elsewhere. The chase is the showcase item
// together with the pack's rarest cosmetic tier, and the places searched include the road,
// permanent and timed challenges, the fallback groups and the calendar entry of the case. One item
// can be reported several times, once for each place that gives it.
TEST_F(CalendarChecksTest, WhatASpinPackIsPlayedForIsGivenAwayNowhere) {
    // The first two fields describe the pack and the next two the calendar entry beside it. An
    // empty template with an empty config means that the entry plays no part in the case.
    struct Case {
        std::string_view showcase;
        std::string_view tiers;
        std::string templateId;
        std::string_view config;
        // The messages in the order in which the check reports them, each by a part that
        // identifies the source. An empty list means that the pack is in order.
        std::vector<std::string_view> problems;
    };
    // A showcase that sets off no problem itself, as the case of the tier with weight 0 proves.
    // The cases that use it can therefore lay every message at the door of their tiers.
    constexpr std::string_view Unowned = R"("rewardType": "Costume", "costumeId": "wizard")";
    // In the second case the gem tier has the highest rarity but is no cosmetic, so the epic tier
    // counts. Its knight fragments stand for the whole costume, and the rare viking goes
    // unmentioned although the road gives it. Shards are treated differently by source: a fallback
    // group that hands them out is reported, while the season pass of the last case may give five
    // pirate fragments freely.
    for (const Case& each : {
             // The road gives the viking at 270 trophies and the knight at 5,300, a permanent challenge the knight too;
             // both stand in for a costume of their rarity that the player has.
             Case{
                 R"("rewardType": "Costume", "costumeId": "viking")",
                 "",
                 "",
                 "{}",
                 {"data/progress/roads/classic.json: 'viking', which the lucky spin pack 'tried' is played for, is "
                  "given whole as the road's step at 270 trophies",
                  "data/cosmetics/fallback_rewards.json: 'viking', which the lucky spin pack 'tried' is played for, is "
                  "given whole as a stand-in of the Common Costume fallback group",
                  "given in shards as a stand-in of the Common CostumeFragment fallback group"}},
             // Only the rarest cosmetic tier is the chase, fragments standing for their costume and whatever rarity
             // a currency is given.
             Case{
                 Unowned,
                 R"({"rewardType": "CostumeFragment", "rarity": "Epic", "weight": 5, "rewardItems": [{"id": "knight"}]},
                     {"rewardType": "Costume", "rarity": "Rare", "weight": 5, "rewardItems": [{"id": "viking"}]},
                     {"rewardType": "Gem", "rarity": "Mythic", "weight": 5, "rewardItems": [{"id": "gem"}]})",
                 "",
                 "{}",
                 {"'knight', which the lucky spin pack 'tried' is played for, is given whole as the road's step at "
                  "5300 trophies",
                  "data/challenges/challenges.json: 'knight', which the lucky spin pack 'tried' is played for, is "
                  "given whole as the path of the permanent challenge 'net_masters'",
                  "as a stand-in of the Epic Costume fallback group",
                  "given in shards as a stand-in of the Epic CostumeFragment fallback group"}},
             // A permanent challenge gives the ninja, which stands in for a rare costume that the player has.
             Case{R"("rewardType": "Costume", "costumeId": "ninja")",
                  "",
                  "",
                  "{}",
                  {"as the path of the permanent challenge 'smash_legends'",
                   "as a stand-in of the Rare Costume fallback group",
                   "given in shards as a stand-in of the Rare CostumeFragment fallback group"}},
             // A tier that never comes up is no chase.
             Case{Unowned,
                  R"({"rewardType": "Trail", "rarity": "Epic", "weight": 0, "rewardItems": [{"id": "leaves"}]})",
                  "",
                  "{}",
                  {}},
             // The timed challenge rumble week's own path ends with the thunder.
             Case{R"("rewardType": "SmashFX", "costumeId": "thunder")",
                  "",
                  "",
                  "{}",
                  {"as the path of the timed challenge 'rumble_week'",
                   "as a stand-in of the Epic SmashFX fallback group"}},
             // The road gives the freeze at 2,450.
             Case{R"("rewardType": "SmashFX", "costumeId": "freeze")",
                  "",
                  "",
                  "{}",
                  {"at 2450 trophies", "as a stand-in of the Epic SmashFX fallback group"}},
             Case{Unowned,
                  R"({"rewardType": "SmashFX", "rarity": "Legendary", "weight": 2,
                               "rewardItems": [{"id": "black_hole"}]})",
                  "season_pass",
                  R"({"seasonPassData": [{"currencyRequirement": 45, "reward": {"rewardType": 1, "amount": 110},
                                          "premiumReward": {"rewardType": 8, "id": "black_hole", "amount": 1}}]})",
                  {"backend/calendar/event.json: 'black_hole', which the lucky spin pack 'tried' is played for, is "
                   "given whole as the premium reward of level 1 of run 1"}},
             Case{R"("rewardType": "Trail", "costumeId": "stardust")",
                  "",
                  "timed_challenges",
                  R"({"challengeId": "wall_rush", "challengePath": [{"type": "trail", "id": "stardust"}]})",
                  {"backend/calendar/event.json: 'stardust', which the lucky spin pack 'tried' is played for, is "
                   "given whole as the prize path of run 1"}},
             // Fragments are no gift of the whole, and nothing else gives the pirate.
             Case{R"("rewardType": "Costume", "costumeId": "pirate")",
                  "",
                  "season_pass",
                  R"({"seasonPassData": [{"currencyRequirement": 45, "reward": {"rewardType": 6, "id": "pirate",
                                          "amount": 5}, "premiumReward": {"rewardType": 1, "amount": 220}}]})",
                  {}},
         }) {
        SCOPED_TRACE(each.showcase);
        // The list needs a single element type because its length differs from case to case, so
        // each HasSubstr is stored as a general matcher for strings.
        std::vector<::testing::Matcher<const std::string&>> expected;
        // The view is turned into a string of its own, which the matcher keeps for the comparison
        // below.
        for (const std::string_view problem : each.problems)
            expected.push_back(HasSubstr(std::string{problem}));
        // Length and order both count: a source reported beyond those listed fails the case just
        // as a missing one does, which is how an empty list demands silence.
        EXPECT_THAT(CheckPack(each.showcase, each.tiers, each.templateId, each.config), ElementsAreArray(expected));
    }
}

} // namespace
} // namespace Composition
