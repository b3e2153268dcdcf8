/*
 * Checks the rules applied to authored path content: the price of keeping a streak, the cards of a
 * node, the tidying of content and the debug page's way to the final reward. RoundUpTo and Raw
 * build small inputs, and PlayableContent joins them into content that passes TidyContent. The
 * tables then change one thing at a time, so that a failing row points at one rule.
 */
#include "events/win_streak/DebugWinStreakPathOptions.h"
#include "events/win_streak/WinStreakPathRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Events::WinStreakPath {
namespace {

using Rewards::RawRewardData;

// The highest node comes first in the last tier and a node of 1 win after it, so a maximum read
// from the last node alone would be wrong.
RoundData RoundUpTo(int highestWinCount, IntRange range) {
    RoundData round;
    round.continueCostRange = range;
    round.tiers.push_back({{{.parentIndex = 0, .winCount = highestWinCount / 2}}});
    round.tiers.push_back({{{.parentIndex = 0, .winCount = highestWinCount}, {.parentIndex = 0, .winCount = 1}}});
    return round;
}

RawRewardData Raw(std::string type, std::string id, int amount) {
    return RawRewardData{App::RewardNode{std::move(type), std::move(id), amount}};
}

TEST(WinStreakPathRules, TheCostOfKeepingAStreakRisesWithItAndIsRoundedDown) {
    struct Row {
        int highest;
        IntRange range;
        int winCount;
        int cost;
    };
    // The cost goes from range.x at no wins to range.y at the highest count: 3 wins of 8 in 10..50
    // give 10 + 40 * 3 / 8 = 25. A third of the way through 10..20 is 13.3, which becomes 13, and
    // 12 wins of 8 stay at 50.
    const Row rows[] = {
        {8, {10, 50}, 0, 10}, {8, {10, 50}, 2, 20},  {8, {10, 50}, 3, 25},
        {8, {10, 50}, 8, 50}, {8, {10, 50}, 12, 50}, {10, {100, 300}, 1, 120},
        {3, {10, 20}, 1, 13}, {6, {40, 40}, 4, 40},  {0, {10, 50}, 3, 10},
    };
    for (const Row& row : rows) {
        // RoundUpTo cannot make a highest count of 0, as its last node has 1 win. A round without
        // tiers does, and must cost the lower bound instead of dividing by zero.
        const RoundData round = row.highest > 0 ? RoundUpTo(row.highest, row.range) : RoundData{{}, row.range, "gem"};
        EXPECT_EQ(GetMaxWinCount(round), row.highest);
        EXPECT_EQ(GetContinueCost(round, row.winCount), row.cost)
            << row.winCount << " wins of " << row.highest << " in " << row.range.x << ".." << row.range.y;
    }
}

TEST(WinStreakPathRules, ANodesCardsPutEveryChestFirstAndSumTheRestInTheirOrder) {
    // Chests keep a card each, even the two of the same id. The gold of 10 and 15 becomes one card
    // of 25, placed where gold first came up among the rest.
    const std::vector<RawRewardData> rewards = {
        Raw("currency", "gold", 10),  Raw("chest", "chest_wood", 1),   Raw("currency", "gem", 5),
        Raw("currency", "gold", 15),  Raw("chest", "chest_silver", 1), Raw("chest", "chest_wood", 1),
        Raw("gear", "trusty_bat", 2),
    };
    std::vector<std::string> cards;
    for (const RawRewardData& card : CombineNodeRewards(rewards))
        cards.push_back(fmt::format("{} {} {}", card.type, card.id, card.amount));
    EXPECT_THAT(cards, testing::ElementsAre("chest chest_wood 1", "chest chest_silver 1", "chest chest_wood 1",
                                            "currency gold 25", "currency gem 5", "gear trusty_bat 2"));
    EXPECT_TRUE(CombineNodeRewards({}).empty());
}

/// A content that plays, for the table below to spoil one thing of.
EventContentData PlayableContent() {
    EventContentData content;
    content.settingsId = "test";
    RoundData round = RoundUpTo(6, {10, 30});
    round.tiers[0].nodes[0].rewards = {Raw("currency", "gold", 50), Raw("chest", "chest_wood", 1)};
    round.tiers[1].nodes[0].winCount = 6;
    // RoundUpTo leaves this node at 1 win, before its parent's 3, which TidyContent would refuse.
    round.tiers[1].nodes[1].winCount = 5;
    content.rounds = {round};
    return content;
}

TEST(WinStreakPathRules, ContentThatCannotBePlayedIsNamedAndForeignRewardsAreLeftOut) {
    struct Row {
        const char* what;
        std::function<void(EventContentData&)> spoil;
        std::string problem;
    };
    const std::vector<Row> rows = {
        {"nothing", [](EventContentData&) {}, ""},
        {"no rounds", [](EventContentData& c) { c.rounds.clear(); }, "it has no rounds"},
        {"a loop of the onboarding alone",
         [](EventContentData& c) {
             // Copied before the rounds are cleared, so a sound onboarding round is there and the
             // empty loop is the one problem left.
             c.onboardingRound = c.rounds[0];
             c.rounds.clear();
             c.roundMode = RoundMode::Loop;
         },
         "it loops over no rounds"},
        {"a round without tiers", [](EventContentData& c) { c.rounds[0].tiers.clear(); }, "a round has no tiers"},
        {"three nodes a tier",
         [](EventContentData& c) { c.rounds[0].tiers[1].nodes.push_back({.parentIndex = 0, .winCount = 7}); },
         "a tier has 3 nodes"},
        {"an empty tier", [](EventContentData& c) { c.rounds[0].tiers[1].nodes.clear(); }, "a tier has 0 nodes"},
        {"a negative cost", [](EventContentData& c) { c.rounds[0].continueCostRange = {-5, 10}; }, "is negative"},
        {"a falling cost", [](EventContentData& c) { c.rounds[0].continueCostRange = {30, 10}; }, "falls"},
        {"a parent that is not there", [](EventContentData& c) { c.rounds[0].tiers[1].nodes[1].parentIndex = 4; },
         "continues from node 4"},
        {"a node no later than its parent", [](EventContentData& c) { c.rounds[0].tiers[1].nodes[1].winCount = 3; },
         "reached at 3 wins"},
        {"a bad onboarding round", [](EventContentData& c) { c.onboardingRound.tiers = {{{}}}; }, "a tier has 0 nodes"},
    };
    for (const Row& row : rows) {
        EventContentData content = PlayableContent();
        row.spoil(content);
        const std::string problem = TidyContent(content);
        // Every string contains the empty one, so HasSubstr would pass the unspoiled row whatever
        // TidyContent said; it needs an exact comparison.
        if (row.problem.empty())
            EXPECT_EQ(problem, "") << row.what;
        else
            EXPECT_THAT(problem, testing::HasSubstr(row.problem)) << row.what;
    }

    EventContentData content = PlayableContent();
    // A reference into the content, because TidyContent removes foreign rewards in place: of gold,
    // chest and costume, two are left. Among the dynamic rewards the one of type chest goes and
    // the gear stays.
    std::vector<RawRewardData>& rewards = content.rounds[0].tiers[0].nodes[0].rewards;
    rewards.push_back(Raw("costume", "viking", 1));
    content.rounds[0].tiers[1].nodes[0].dynamicRewards = {{"chest_silver", "chest", "", 1},
                                                          {"chest_silver", "gear", "weapon", 1}};
    EXPECT_EQ(TidyContent(content), "");
    EXPECT_EQ(rewards.size(), 2u);
    ASSERT_EQ(content.rounds[0].tiers[1].nodes[0].dynamicRewards.size(), 1u);
    EXPECT_EQ(content.rounds[0].tiers[1].nodes[0].dynamicRewards[0].type, "gear");
}

TEST(WinStreakPathRules, TheDebugPagesFinalRewardIsTheLastTiersFirstNodeOfMostWinsAndThePathToIt) {
    RoundData round;
    round.tiers.push_back({{{.parentIndex = 0, .winCount = 2}}});
    round.tiers.push_back({{{.parentIndex = 0, .winCount = 3}, {.parentIndex = 0, .winCount = 4}}});
    round.tiers.push_back(
        {{{.parentIndex = 0, .winCount = 5}, {.parentIndex = 1, .winCount = 8}, {.parentIndex = 0, .winCount = 8}}});
    // Two nodes of the last tier have 8 wins, and the first of them, index 1, is taken. Its parent
    // is node 1 of the middle tier, whose parent is node 0, so the path read from the start is 0,
    // 1, 1.
    const auto [path, wins] = DebugWinStreakPathOptions::FindPathToFinalReward(round);
    EXPECT_EQ(path, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(wins, 8);
}

} // namespace
} // namespace Events::WinStreakPath
