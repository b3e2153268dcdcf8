/*
 * Checks how a chest or a currency amount becomes the preview shown for a pack: which currencies
 * get a slot and how many gear copies are promised. The chest tests rewrite the wooden chest's
 * shared data in place through SetChest and then ask PackContent about it, so the chest has to be
 * set before its preview is read.
 */
#include "rewards/RewardsTest.h"
#include "rewards/chests/ChestData.h"
#include "shop/packs/PackContent.h"

namespace Shop {
namespace {

using Rewards::ChestData;

class PackContentTest : public Testing::RewardsTest {
protected:
    /// Rewrites the wooden chest.
    static const ChestData& SetChest(std::string_view fields) {
        const Json json = ParseJson(fields);
        ReadInto(Reader{json, ReadContext{.isAuthored = true}}, Edit<ChestData>("chest_wood"));
        return Assets::Get<ChestData>("chest_wood");
    }
    static const CurrencyData* Gold() { return Assets::Get<CurrencyDatabase>().Gold(); }
};

TEST_F(PackContentTest, AChestShowsTheCopiesOfItsFewestAndItsMostPulls) {
    struct Case {
        std::string_view pullCount;
        std::string_view text;
    };
    const auto tiers = R"("tierQuantities": {"common": [1], "rare": [2], "epic": [3], "legendary": [0]})";
    // Pulls take different tiers, and the legendary quantity of 0 adds nothing. With [1, 2] the
    // fewest is one pull of the smallest tier, 1, and the most is two pulls of the largest, 3 + 2
    // = 5. Nine pulls run out of tiers and stop at 1 + 2 + 3 = 6.
    for (const Case& each : {Case{"[1, 2]", "x1~5"}, {"3", "x6"}, {"[2, 9]", "x3~6"}, {"0", "x0"}}) {
        SCOPED_TRACE(each.pullCount);
        const ChestData& chest = SetChest(fmt::format(R"({{"PullCount": {}, {}}})", each.pullCount, tiers));
        const auto [fewest, most] = PackContent::GetGearRange(chest, 0);
        EXPECT_EQ((PackContent{.minGear = fewest, .maxGear = most}.GetGearText()), each.text);
    }
}

TEST_F(PackContentTest, AChestsCurrenciesAreScaledForTheLastTour) {
    // Quantities are listed by tour: tour 0 reads 2 and tour 1 reads 5. A gem amount of 0 gets no
    // entry.
    SetChest(R"({"GoldAmount": 100, "GemAmount": 0, "TicketAmount": 4, "PullCount": 1,
                 "tierQuantities": {"common": [2, 5]}})");
    const ChestData& chest = Assets::Get<ChestData>("chest_wood");
    EXPECT_EQ(PackContent::OfChest(chest, 0, *Get<World::CurrencyUtility>()),
              (PackContent{.currencies = {{Gold(), 100}}, .minGear = 2, .maxGear = 2}))
        << "no tickets in the preview";
    ReachTour(1);
    const PackContent later = PackContent::OfChest(chest, 1, *Get<World::CurrencyUtility>());
    EXPECT_GT(later.GetAmount("gold"), 100);
    EXPECT_EQ(later.maxGear, 5);
}

TEST_F(PackContentTest, ACurrencyPackShowsItsAmountInItsCurrencysSlotOnly) {
    const auto& currencies = Assets::Get<CurrencyDatabase>();
    EXPECT_EQ(PackContent::OfCurrency("gold", 1000, currencies), (PackContent{.currencies = {{Gold(), 1000}}}));
    EXPECT_EQ(PackContent::OfCurrency("ticket", 5, currencies),
              (PackContent{.currencies = {{currencies.Ticket(), 5}}}));
    // An id without a slot gives content equal to a default one.
    EXPECT_EQ(PackContent::OfCurrency("trophy", 5, currencies), PackContent{});
    EXPECT_EQ(PackContent::OfCurrency("nonsense", 5, currencies), PackContent{});
}

} // namespace
} // namespace Shop
