/*
 * Answers questions about a round's tree of nodes, in which a node names its parent by index in
 * the previous tier. GetTier and GetNode turn an index out of range into null, and the other
 * functions lean on that when they ask for the tier before the first or after the last. Ways
 * forward are found by searching the next tier for nodes whose parentIndex matches. The node
 * pointers handed out point into the round, so they hold only while its vectors stay unchanged.
 */
#include "events/win_streak/WinStreakPathRoute.h"

namespace Events::WinStreakPath {
namespace {

const TierData* GetTier(const RoundData& round, int tierIndex) {
    return tierIndex >= 0 && static_cast<std::size_t>(tierIndex) < round.tiers.size() ? &round.tiers[tierIndex]
                                                                                      : nullptr;
}

const NodeData* GetNode(const TierData* tier, int nodeIndex) {
    return tier && nodeIndex >= 0 && static_cast<std::size_t>(nodeIndex) < tier->nodes.size() ? &tier->nodes[nodeIndex]
                                                                                              : nullptr;
}

long CountDrawn(const TierData& tier) {
    return std::ranges::count_if(tier.nodes, &NodeData::IsDrawn);
}

// Goes depth first, one call deeper per tier. With A in tier 0, B and C continuing from it, D from
// B and E from C, a start at A gives A, B, D, C, E. Undrawn nodes never match, as their
// parentIndex is negative and nodeIndex is not.
void AppendNodesFrom(const RoundData& round, int tierIndex, int nodeIndex, bool include,
                     std::vector<const NodeData*>& nodes) {
    const NodeData* node = GetNode(GetTier(round, tierIndex), nodeIndex);
    if (!node)
        return;
    if (include)
        nodes.push_back(node);
    const TierData* next = GetTier(round, tierIndex + 1);
    if (!next)
        return;
    for (std::size_t j = 0; j < next->nodes.size(); ++j)
        if (next->nodes[j].parentIndex == nodeIndex)
            AppendNodesFrom(round, tierIndex + 1, static_cast<int>(j), true, nodes);
}

} // namespace

const NodeData* GetParentNode(const TierData* previous, const NodeData& node) {
    return GetNode(previous, node.parentIndex);
}

int GetStepCount(const TierData& tier, const TierData* previous, int nodeIndex) {
    const NodeData* node = GetNode(&tier, nodeIndex);
    if (!node)
        return 0;
    const NodeData* parent = GetParentNode(previous, *node);
    // Without a parent the stretch starts at 0 wins: a node at 5 gives 5, or 2 after a parent at
    // 3.
    return node->winCount - (parent ? parent->winCount : 0);
}

// The second test catches a fork between tiers of equal size: one drawn node and an empty slot,
// then two drawn nodes, is 1 < 2. The first tier is never a fork.
bool IsBranching(const TierData& tier, const TierData* previous) {
    return previous && (previous->nodes.size() < tier.nodes.size() || CountDrawn(*previous) < CountDrawn(tier));
}

float GetNodeProgress(const RoundData& round, int tierIndex, int nodeIndex, int winCount) {
    const NodeData* node = GetNode(GetTier(round, tierIndex), nodeIndex);
    if (!node)
        return 0;
    const NodeData* parent = GetParentNode(GetTier(round, tierIndex - 1), *node);
    const int start = parent ? parent->winCount : 0;
    // A node no further than its parent is reached with it.
    if (node->winCount <= start)
        return winCount >= node->winCount ? 1.0f : 0.0f;
    // The divisor is above 0 here. From a parent at 3 to a node at 5, 4 wins give 0.5; nothing
    // clamps the result, so 6 wins give 1.5.
    return static_cast<float>(winCount - start) / static_cast<float>(node->winCount - start);
}

bool IsPathEnd(const RoundData& round, int tierIndex, int nodeIndex) {
    const TierData* next = GetTier(round, tierIndex + 1);
    return !next ||
           std::ranges::none_of(next->nodes, [&](const NodeData& node) { return node.parentIndex == nodeIndex; });
}

bool IsChoiceAfter(const RoundData& round, int tierIndex) {
    const TierData* next = GetTier(round, tierIndex + 1);
    return next && IsBranching(*next, GetTier(round, tierIndex));
}

std::vector<const NodeData*> ListNodesFrom(const RoundData& round, int tierIndex, int nodeIndex, bool include) {
    std::vector<const NodeData*> nodes;
    AppendNodesFrom(round, tierIndex, nodeIndex, include, nodes);
    return nodes;
}

int GetMaxWinCountFrom(const RoundData& round, int tierIndex, int nodeIndex) {
    const NodeData* node = GetNode(GetTier(round, tierIndex), nodeIndex);
    if (!node)
        return 0;
    int most = node->winCount;
    for (int tier = tierIndex + 1, at = nodeIndex; const TierData *next = GetTier(round, tier); ++tier) {
        int best = -1;
        for (std::size_t j = 0; j < next->nodes.size(); ++j)
            if (next->nodes[j].parentIndex == at && next->nodes[j].winCount > most &&
                (best < 0 || next->nodes[j].winCount > next->nodes[best].winCount))
                best = static_cast<int>(j);
        if (best < 0)
            break;
        most = next->nodes[best].winCount;
        at = best;
    }
    return most;
}

// Entries beyond tierIndex are ignored, and links between the nodes are not checked, only that
// each exists.
bool IsOnRound(const RoundData& round, int tierIndex, const std::vector<int>& nodeIndexes) {
    if (!GetTier(round, tierIndex) || nodeIndexes.size() <= static_cast<std::size_t>(tierIndex))
        return false;
    for (int tier = 0; tier <= tierIndex; ++tier)
        if (!GetNode(GetTier(round, tier), nodeIndexes[tier]))
            return false;
    return true;
}

RoundNumber GetRoundNumber(const EventContentData& content, const RoundData& shown, bool playsOnboarding,
                           int completeCount) {
    if (content.roundMode != RoundMode::End)
        return {completeCount + 1, 0};
    // Compares addresses, so `shown` must be the element of content.rounds itself; an equal copy
    // is not found. The onboarding round lies outside that list and gets -1, so with three rounds
    // it becomes 1 of 4, and the first listed round 2 of 4.
    const auto found = std::ranges::find_if(content.rounds, [&](const RoundData& round) { return &round == &shown; });
    const int index = found == content.rounds.end() ? -1 : static_cast<int>(found - content.rounds.begin());
    const int onboarding = playsOnboarding ? 1 : 0;
    return {index + 1 + onboarding, static_cast<int>(content.rounds.size()) + onboarding};
}

} // namespace Events::WinStreakPath
