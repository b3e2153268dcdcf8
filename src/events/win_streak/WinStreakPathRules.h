#pragma once

#include "events/win_streak/WinStreakPathData.h"

namespace Events::WinStreakPath {

/// The highest win count of any node of the round; 0 for a round without nodes.
int GetMaxWinCount(const RoundData& round);

/// The price of keeping a lost streak of `winCount` wins: it rises from the range's `x` at no wins to its `y` at the
/// round's highest win count, rounded down, and stays at `y` beyond.
int GetContinueCost(const RoundData& round, int winCount);

/// A node's rewards as its cards show them: every chest a card of its own, other rewards of the same kind and id
/// summed into one, chests first and otherwise in the order they came.
std::vector<Rewards::RawRewardData> CombineNodeRewards(const std::vector<Rewards::RawRewardData>& rewards);

} // namespace Events::WinStreakPath
