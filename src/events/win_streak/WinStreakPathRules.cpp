/*
 * Works out what the path shows and charges from a round's data alone: the price of keeping a
 * streak, scaled by the round's highest win count, and a node's rewards merged into cards.
 */
#include "events/win_streak/WinStreakPathRules.h"

namespace Events::WinStreakPath {

int GetMaxWinCount(const RoundData& round) {
    int highest = 0;
    for (const TierData& tier : round.tiers)
        for (const NodeData& node : tier.nodes)
            highest = std::max(highest, node.winCount);
    return highest;
}

int GetContinueCost(const RoundData& round, int winCount) {
    const int highest = GetMaxWinCount(round);
    // A round whose highest count is 0 costs `x`, which also avoids dividing by zero. With a range
    // of 10 to 50 and a highest count of 7, 3 wins cost 10 + 40 * 3/7 = 27.14, so 27.
    const double share = highest > 0 ? std::clamp(static_cast<double>(winCount) / highest, 0.0, 1.0) : 0.0;
    const IntRange& range = round.continueCostRange;
    return static_cast<int>(std::floor(range.x + (range.y - range.x) * share));
}

std::vector<Rewards::RawRewardData> CombineNodeRewards(const std::vector<Rewards::RawRewardData>& rewards) {
    std::vector<Rewards::RawRewardData> combined;
    for (const Rewards::RawRewardData& reward : rewards) {
        const bool isChest = reward.type == App::RewardNode::ChestRewardType;
        const auto same = std::ranges::find_if(combined, [&](const Rewards::RawRewardData& entry) {
            return !isChest && entry.type == reward.type && entry.id == reward.id;
        });
        // A repeat adds to the first entry of its kind and id, which keeps its place; a chest
        // never finds a match, so it is always appended.
        if (same == combined.end())
            combined.push_back(reward);
        else
            same->amount += reward.amount;
    }
    // A partition, not a sort: there is no order to give within the chests or within the rest.
    std::ranges::stable_partition(
        combined, [](const Rewards::RawRewardData& entry) { return entry.type == App::RewardNode::ChestRewardType; });
    return combined;
}

} // namespace Events::WinStreakPath
