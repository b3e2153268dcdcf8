/*
 * Treats the fixed list and the loop behind it as one sequence: GetEntry goes from index to entry,
 * GetLastIndexReached from trophies to index, and both rely on the order and limits that OnRead
 * checks.
 */
#include "progression/road/RewardPathData.h"

namespace Progression {

RewardPathEntry RewardPathData::GetEntry(int index) const {
    const int intoTail = index - static_cast<int>(Rewards.size());
    if (intoTail < 0)
        return Rewards.at(static_cast<std::size_t>(index));
    // With 3 fixed entries, the last at 100, a step of 50 and 2 looped ones, index 5 gives the
    // first looped reward again, at 100 + 50 * 3 = 250.
    return {InfiniteRewards.at(static_cast<std::size_t>(intoTail) % InfiniteRewards.size()),
            Rewards.back().TrophyThreshold + InfiniteTrophyIncrement * (intoTail + 1)};
}

int RewardPathData::GetLastIndexReached(int trophies) const {
    const auto firstAhead = std::ranges::upper_bound(Rewards, trophies, {}, &RewardPathEntry::TrophyThreshold);
    const int lastFixed = static_cast<int>(firstAhead - Rewards.begin()) - 1;
    if (firstAhead != Rewards.end())
        return lastFixed;
    return lastFixed + (trophies - Rewards.back().TrophyThreshold) / InfiniteTrophyIncrement;
}

void RewardPathData::OnRead(const Reader& reader) {
    if (Rewards.empty() || InfiniteRewards.empty() || InfiniteTrophyIncrement <= 0)
        reader.Fail("a road needs fixed rewards, looped rewards and a step above 0");
    std::ranges::stable_sort(Rewards, {}, &RewardPathEntry::TrophyThreshold);
    // Only neighbours are compared, hence the sort first. Claiming one of two twins would count
    // both as reached.
    if (const auto twin = std::ranges::adjacent_find(Rewards, {}, &RewardPathEntry::TrophyThreshold);
        twin != Rewards.end())
        reader.Fail(fmt::format("two rewards stand at {} trophies", twin->TrophyThreshold));
}

} // namespace Progression
