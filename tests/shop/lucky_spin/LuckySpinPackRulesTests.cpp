/*
 * Checks the pure rules behind the pack screens: cycles and countdown texts, spin counts and
 * prices, and the drop rate rows. Most cases pass plain values in and compare what comes back,
 * without a fixture. The drop rates alone run under the game fixture, because they need the
 * currency table.
 */
#include "game_support/GameTest.h"
#include "shop/lucky_spin/LuckySpinPackRules.h"

#include <gtest/gtest.h>

namespace LuckySpinSystem {
namespace {

using Type = LuckySpinRewardType;

// Type, weight and rarity are what the rows depend on, so the single item is a filler.
App::LuckySpinRewardData Category(Type type, int weight, Rarity rarity = Rarity::Common) {
    return {
        .rewardType = type, .weight = weight, .rarity = rarity, .rewardItems = {{.id = "x", .amount = 1, .weight = 1}}};
}

TEST(LuckySpinCycleTest, CountsCyclesAndTheSecondsLeftOfThem) {
    struct Case {
        std::int64_t now;
        int duration;
        std::int64_t cycle;
        std::int64_t left;
        const char* text;
    };
    // The cycle is the time divided by the duration, rounded down: 950 / 600 gives cycle 1, which
    // is 350 seconds old and has 250 left. Hours do not roll over into days, hence 25h.
    const Case cases[] = {
        {950, 600, 1, 250, "0h 4m 10s"},
        {1000, 300, 3, 200, "0h 3m 20s"},
        {1, 90001, 0, 90000, "25h 0m 0s"},
        // No server time yet: cycle 0, retried.
        {0, 600, 0, 0, "NO INTERNET!"},
        // A pack without cycles never divides by its duration, counts nothing down and keys cycle 0.
        {950, 0, 0, 0, ""},
        {950, -60, 0, 0, ""},
    };
    for (const Case& each : cases) {
        const LuckySpinCycle cycle{each.now, each.duration};
        EXPECT_EQ(cycle.GetNumber(), each.cycle) << each.now << "/" << each.duration;
        EXPECT_EQ(cycle.GetSecondsLeft(), each.left) << each.now << "/" << each.duration;
        EXPECT_EQ(CountdownText(cycle), each.text) << each.now << "/" << each.duration;
    }
    // The cycle number is part of the key, so each cycle has a flag of its own and none needs
    // resetting.
    EXPECT_EQ(FreeSpinKey("spin_daily", 3), "FreeSpinAvailable_spin_daily_3");
}

TEST(LuckySpinCycleTest, CountdownShowsHoursAboveZeroAndNeverGoesNegative) {
    EXPECT_EQ(FormatCountdown(3725), "1h 2m 5s");
    EXPECT_EQ(FormatCountdown(59), "0h 0m 59s");
    EXPECT_EQ(FormatCountdown(0), "0m 0s");
    EXPECT_EQ(FormatCountdown(-5), "0m 0s");
}

TEST(LuckySpinPriceTest, ChargesForTheWholeSpinsThatItGives) {
    struct Case {
        float slider;
        int spins;
    };
    // A fraction is cut off, not rounded: 2.6 gives 2 spins for 100 gems. Zero and negative values
    // are raised to one spin, so the price never drops to nothing or below.
    for (const Case& each : {Case{2.6f, 2}, Case{3.0f, 3}, Case{0.0f, 1}, Case{-4.0f, 1}}) {
        EXPECT_EQ(SpinCount(each.slider), each.spins) << each.slider;
        EXPECT_EQ(SpinPrice(SpinCount(each.slider), 50), each.spins * 50) << each.slider;
    }
}

TEST(LuckySpinPriceTest, CardPriceFollowsTheFreeSpinAndTheKindOfPack) {
    const LuckySpinPack free{.isFree = true};
    const LuckySpinPack rewarded{.isRewarded = true};
    const LuckySpinPack paid{.gemPrice = 150};
    // The second argument tells whether the free spin is available. It changes the text of the
    // free pack; the rewarded one shows the ad text even when it is true.
    EXPECT_EQ(CardPriceText(free, true), "FREE");
    EXPECT_EQ(CardPriceText(free, false), "<sprite=10>FREE");
    EXPECT_EQ(CardPriceText(rewarded, true), "<sprite=10>FREE");
    EXPECT_EQ(CardPriceText(paid, true), "<sprite=9>150");
}

/// Which prizes are currencies, and in what order they come, is the currency table's.
using LuckySpinDropRatesTest = Testing::GameTest;

TEST_F(LuckySpinDropRatesTest, ListsCosmeticsRarestFirstThenEachCurrencyOnce) {
    const LuckySpinPack pack{.rewardData = {Category(Type::Costume, 10, Rarity::Epic), Category(Type::Coin, 20),
                                            Category(Type::Trail, 5, Rarity::Legendary), Category(Type::Gem, 35),
                                            Category(Type::SmashFX, 0, Rarity::Epic), Category(Type::Coin, 30)}};
    // The rows point into the pack's own categories, so the pack has to outlive them.
    const std::vector<DropRateRow> rows = DropRates(pack);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].category, &pack.rewardData[2]);
    EXPECT_EQ(rows[1].category, &pack.rewardData[0]);
    EXPECT_EQ(rows[2].category, &pack.rewardData[4]); // an equal rarity keeps the pack's order
    // Of two coin categories only the last has a row, with its own share.
    EXPECT_EQ(rows[3].category, &pack.rewardData[5]);
    // The weights add up to 100, so the last coin category has 30 / 100. The 20 of the first one
    // is not added to it, and the listed shares therefore do not sum to 1.
    EXPECT_FLOAT_EQ(rows[3].share, 0.3f);
    EXPECT_EQ(rows[4].category, &pack.rewardData[3]);
    EXPECT_FLOAT_EQ(rows[4].share, 0.35f);
}

TEST_F(LuckySpinDropRatesTest, PercentRoundsHalvesToEven) {
    // 12.5 goes down to 12 and 37.5 up to 38. Eighths are exact in a float, so these are true
    // halves.
    EXPECT_EQ(PercentText(1.0f / 8.0f), "%12");
    EXPECT_EQ(PercentText(3.0f / 8.0f), "%38");
    EXPECT_EQ(PercentText(0.0f), "%0");
    EXPECT_EQ(PercentText(1.0f), "%100");
}

} // namespace
} // namespace LuckySpinSystem
