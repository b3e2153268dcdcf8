/*
 * Checks the functions that read a round's tree of nodes, from stretches and forks to what lies
 * ahead and how a round is numbered. Most tests share the tree that ForkedRound builds out of
 * Node, and Prizes turns the node pointers they get back into names that can be compared in order.
 * A node is addressed by its tier and its index there, and its parentIndex points into the tier
 * before.
 */
#include "events/win_streak/WinStreakPathRoute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Events::WinStreakPath {
namespace {

NodeData Node(int parentIndex, int winCount, std::string prize = "") {
    NodeData node{.parentIndex = parentIndex, .winCount = winCount};
    if (!prize.empty())
        node.rewards.push_back(Rewards::RawRewardData{App::RewardNode{"currency", std::move(prize), 1}});
    return node;
}

/// A straight start, a fork, a tier where each way goes on, and an end reached from the fork's right only:
///
///     tier 3:              end(9)            <- from right
///     tier 2:    a2(6) <- left    b2(7) <- right
///     tier 1:    left(4)          right(5)
///     tier 0:           start(2)
RoundData ForkedRound() {
    RoundData round;
    round.tiers.push_back({{Node(0, 2, "start")}});
    round.tiers.push_back({{Node(0, 4, "left"), Node(0, 5, "right")}});
    round.tiers.push_back({{Node(0, 6, "a2"), Node(1, 7, "b2")}});
    // The second node has parent -1: it fills a place in the tier but hangs on nothing. The tier
    // thus has as many nodes as the one below but fewer drawn ones, and is no fork.
    round.tiers.push_back({{Node(1, 9, "end"), Node(-1, 0)}});
    return round;
}

std::vector<std::string> Prizes(const std::vector<const NodeData*>& nodes) {
    std::vector<std::string> prizes;
    for (const NodeData* node : nodes)
        prizes.push_back(node->rewards.empty() ? "-" : node->rewards.front().id);
    return prizes;
}

TEST(WinStreakPathRoute, StretchesCountTheWinsFromTheParentAndProgressRunsAlongThem) {
    const RoundData round = ForkedRound();
    EXPECT_EQ(GetStepCount(round.tiers[0], nullptr, 0), 2);
    // The right node is reached at 5 wins and its parent at 2, which leaves 3 steps. With no tier
    // below, as for the start, the count runs from zero.
    EXPECT_EQ(GetStepCount(round.tiers[1], &round.tiers[0], 1), 3);
    EXPECT_EQ(GetStepCount(round.tiers[3], &round.tiers[2], 0), 2);
    struct Row {
        int tier, node, wins;
        float progress;
    };
    // At 4 wins the right node has 2 of its 3 steps, so 2/3, while the left one has both of its 2.
    // Tier 9 is outside the round and gives 0.
    const Row rows[] = {{0, 0, 0, 0},        {0, 0, 1, 0.5f}, {0, 0, 2, 1}, {1, 1, 2, 0},
                        {1, 1, 4, 2 / 3.0f}, {1, 0, 4, 1},    {9, 0, 3, 0}};
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(GetNodeProgress(round, row.tier, row.node, row.wins), row.progress)
            << "tier " << row.tier << " node " << row.node << " at " << row.wins << " wins";
}

TEST(WinStreakPathRoute, AForkIsWhereATierHasMoreNodesOrMoreDrawnNodesThanTheOneBelow) {
    const RoundData round = ForkedRound();
    EXPECT_FALSE(IsBranching(round.tiers[0], nullptr));
    EXPECT_TRUE(IsBranching(round.tiers[1], &round.tiers[0]));
    EXPECT_FALSE(IsBranching(round.tiers[2], &round.tiers[1]));
    EXPECT_FALSE(IsBranching(round.tiers[3], &round.tiers[2]));
    const TierData twoDrawn{{Node(0, 8), Node(1, 8)}};
    const TierData oneDrawn{{Node(0, 6), Node(-1, 0)}};
    // Both tiers hold two nodes, so here the drawn nodes decide, two against one.
    EXPECT_TRUE(IsBranching(twoDrawn, &oneDrawn));

    EXPECT_TRUE(IsChoiceAfter(round, 0));
    EXPECT_FALSE(IsChoiceAfter(round, 1));
    EXPECT_FALSE(IsChoiceAfter(round, 3));
    EXPECT_FALSE(IsPathEnd(round, 0, 0));
    EXPECT_TRUE(IsPathEnd(round, 2, 0)) << "nothing of the last tier goes on from the left way";
    EXPECT_FALSE(IsPathEnd(round, 2, 1));
    EXPECT_TRUE(IsPathEnd(round, 3, 0));
}

TEST(WinStreakPathRoute, ARecordIsOnTheRoundOnlyWhileEveryNodeItTookIsThere) {
    const RoundData round = ForkedRound();
    struct Row {
        int tierIndex;
        std::vector<int> nodeIndexes;
        bool isOn;
    };
    // A record needs one index for every tier up to its own, so tier 2 goes with three. The
    // refused rows have too few, an index that the tier lacks, or a tier outside 0 to 3.
    const Row rows[] = {{0, {0}, true},  {2, {0, 1, 1}, true}, {3, {0, 1, 1, 0}, true}, {1, {0}, false},
                        {0, {}, false},  {1, {0, 2}, false},   {1, {-1, 0}, false},     {4, {0, 0, 0, 0, 0}, false},
                        {-1, {0}, false}};
    for (const Row& row : rows)
        EXPECT_EQ(IsOnRound(round, row.tierIndex, row.nodeIndexes), row.isOn) << "at tier " << row.tierIndex;
}

TEST(WinStreakPathRoute, WhatLiesAheadListsEachBranchInTurnAndTheMostWinsFollowTheLongestWay) {
    const RoundData round = ForkedRound();
    // Depth first: the left node and what follows it, then the right. The last argument says
    // whether the node asked about is listed too.
    EXPECT_THAT(Prizes(ListNodesFrom(round, 0, 0, false)), testing::ElementsAre("left", "a2", "right", "b2", "end"));
    EXPECT_THAT(Prizes(ListNodesFrom(round, 1, 1, true)), testing::ElementsAre("right", "b2", "end"));
    EXPECT_THAT(Prizes(ListNodesFrom(round, 3, 0, false)), testing::IsEmpty());
    EXPECT_THAT(Prizes(ListNodesFrom(round, 5, 0, true)), testing::IsEmpty());

    EXPECT_EQ(GetMaxWinCountFrom(round, 1, 0), 6);
    EXPECT_EQ(GetMaxWinCountFrom(round, 1, 1), 9);
    EXPECT_EQ(GetMaxWinCountFrom(round, 0, 0), 9) << "each tier on, the node of the most wins is followed";
    RoundData level = ForkedRound();
    // Brings a2 down to its parent's 4 wins, so that going on gains nothing.
    level.tiers[2].nodes[0].winCount = 4;
    EXPECT_EQ(GetMaxWinCountFrom(level, 1, 0), 4) << "a node no further than the last does not count";
}

TEST(WinStreakPathRoute, RoundsAreNumberedAmongTheEventsRoundsWithTheOnboardingRoundFirst) {
    EventContentData content;
    // Sized before the rows take pointers to the rounds, since a later resize could leave those
    // dangling.
    content.rounds.resize(3);
    content.onboardingRound.tiers.push_back({{Node(0, 1)}});
    struct Row {
        RoundMode mode;
        const RoundData* shown;
        bool playsOnboarding;
        int completeCount;
        int position, total;
    };
    // With RoundMode::End the total is the 3 rounds, plus one if the onboarding is played. The
    // other two modes have no last round and give 0, while the position keeps counting: 7 complete
    // gives 8.
    const Row rows[] = {
        {RoundMode::End, &content.onboardingRound, true, 0, 1, 4},
        {RoundMode::End, &content.rounds[0], true, 1, 2, 4},
        {RoundMode::End, &content.rounds[2], true, 3, 4, 4},
        {RoundMode::End, &content.rounds[0], false, 0, 1, 3},
        {RoundMode::End, &content.rounds[2], false, 2, 3, 3},
        {RoundMode::Loop, &content.rounds[1], false, 4, 5, 0},
        {RoundMode::RepeatLast, &content.rounds[2], false, 7, 8, 0},
    };
    for (const Row& row : rows) {
        content.roundMode = row.mode;
        const RoundNumber number = GetRoundNumber(content, *row.shown, row.playsOnboarding, row.completeCount);
        EXPECT_EQ(number.position, row.position) << row.completeCount << " complete";
        EXPECT_EQ(number.total, row.total) << row.completeCount << " complete";
    }
}

} // namespace
} // namespace Events::WinStreakPath
