#pragma once

#include "events/win_streak/WinStreakPathData.h"

namespace Events::WinStreakPath {

/// The node of the previous tier that a node continues from; null in the first tier or for a node left undrawn.
const NodeData* GetParentNode(const TierData* previous, const NodeData& node);
/// The wins of the stretch that leads up to the node from its parent.
int GetStepCount(const TierData& tier, const TierData* previous, int nodeIndex);
/// A fork: the tier has more nodes, or more drawn nodes, than the one before it.
bool IsBranching(const TierData& tier, const TierData* previous);

/// How far a streak of `winCount` wins has come along the stretch up to the node, from 0 at its parent to 1 there.
float GetNodeProgress(const RoundData& round, int tierIndex, int nodeIndex, int winCount);
/// The path ends at the node: no node of the next tier continues from it.
bool IsPathEnd(const RoundData& round, int tierIndex, int nodeIndex);
/// After reaching a node of this tier, the player picks which node of the next tier to go on to.
bool IsChoiceAfter(const RoundData& round, int tierIndex);

/// Every node that the path can still go through after the node, each branch in turn from the first, the node itself
/// first when `include` is set.
std::vector<const NodeData*> ListNodesFrom(const RoundData& round, int tierIndex, int nodeIndex, bool include);
/// The most wins that any way on from the node leads to.
int GetMaxWinCountFrom(const RoundData& round, int tierIndex, int nodeIndex);

/// The nodes taken so far, one for each tier up to the current one, are nodes of the round.
bool IsOnRound(const RoundData& round, int tierIndex, const std::vector<int>& nodeIndexes);

/// The round's number and the number of rounds, as the round's label shows them; the count of rounds is 0 for an
/// event whose rounds go on without end.
struct RoundNumber {
    int position = 0;
    int total = 0;
};
RoundNumber GetRoundNumber(const EventContentData& content, const RoundData& shown, bool playsOnboarding,
                           int completeCount);

} // namespace Events::WinStreakPath
