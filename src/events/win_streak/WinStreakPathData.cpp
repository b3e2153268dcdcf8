/*
 * Decides whether an event's content can be played and finds authored settings by id. TidyContent
 * first looks at the content as a whole, then takes the rounds in turn: FindRoundProblem must pass
 * a round before LeaveOutForeignKinds removes rewards from its nodes. A problem in a round's shape
 * ends the work with a text, and rounds before it have then already been stripped, while a foreign
 * reward costs only itself.
 */
#include "events/win_streak/WinStreakPathData.h"

namespace Events::WinStreakPath {
namespace {

/// A fork offers two branches: the path's screen has room for no more.
constexpr std::size_t MaxNodesPerTier = 2;

template <class Reward>
void LeaveOutForeignKinds(std::vector<Reward>& rewards, bool (*isKindOfPath)(std::string_view),
                          const std::string& settingsId) {
    // The predicate also logs, which works because erase_if asks it exactly once per reward.
    std::erase_if(rewards, [&](const Reward& reward) {
        if (isKindOfPath(reward.type))
            return false;
        Log::Warning(
            "The win streak settings '{}' hold a reward of kind '{}', which a path cannot give: it is left out",
            settingsId, reward.type);
        return true;
    });
}

std::string FindRoundProblem(const RoundData& round) {
    if (round.tiers.empty())
        return "a round has no tiers";
    if (round.continueCostRange.x < 0 || round.continueCostRange.y < 0)
        return "a round's price of keeping the streak is negative";
    if (round.continueCostRange.x > round.continueCostRange.y)
        return "a round's price of keeping the streak falls as the streak grows";
    const TierData* previous = nullptr;
    for (const TierData& tier : round.tiers) {
        if (tier.nodes.empty() || tier.nodes.size() > MaxNodesPerTier)
            return fmt::format("a tier has {} nodes", tier.nodes.size());
        for (const NodeData& node : tier.nodes) {
            if (!node.IsDrawn())
                continue;
            // A drawn node's parentIndex is 0 or more, so the cast cannot wrap, and the lookup
            // below relies on this test. After a tier of one node, a parentIndex of 1 is refused,
            // since 1 >= 1.
            if (previous && static_cast<std::size_t>(node.parentIndex) >= previous->nodes.size())
                return fmt::format("a node continues from node {}, which its previous tier lacks", node.parentIndex);
            const int parentWins = previous ? previous->nodes[node.parentIndex].winCount : 0;
            // Wins must grow strictly along a branch: after a parent at 3, a node at 3 is refused
            // and one at 4 passes. A drawn node of the first tier needs at least 1.
            if (node.winCount <= parentWins)
                return fmt::format("a node is reached at {} wins, no later than the node before it", node.winCount);
        }
        previous = &tier;
    }
    return {};
}

} // namespace

bool IsRewardKindOfPath(std::string_view type) {
    return type == App::RewardNode::CurrencyRewardType || type == App::RewardNode::GearRewardType ||
           type == App::RewardNode::ChestRewardType;
}

bool IsDynamicRewardKindOfPath(std::string_view type) {
    return type == App::RewardNode::CurrencyRewardType || type == App::RewardNode::GearRewardType;
}

std::string TidyContent(EventContentData& content) {
    const bool playsOnboarding = !content.onboardingRound.tiers.empty();
    if (content.rounds.empty() && !playsOnboarding)
        return "it has no rounds";
    if (content.rounds.empty() && content.roundMode == RoundMode::Loop)
        return "it loops over no rounds";
    // Pointers, so that rewards are erased from the caller's content and not from copies. An
    // onboarding round without tiers is not added: it counts as absent, not as broken.
    std::vector<RoundData*> rounds;
    for (RoundData& round : content.rounds)
        rounds.push_back(&round);
    if (playsOnboarding)
        rounds.push_back(&content.onboardingRound);
    for (RoundData* round : rounds) {
        if (std::string problem = FindRoundProblem(*round); !problem.empty())
            return problem;
        for (TierData& tier : round->tiers)
            for (NodeData& node : tier.nodes) {
                LeaveOutForeignKinds(node.rewards, &IsRewardKindOfPath, content.settingsId);
                LeaveOutForeignKinds(node.dynamicRewards, &IsDynamicRewardKindOfPath, content.settingsId);
            }
    }
    return {};
}

// A listed asset wins over the default when both carry the id, and null entries are skipped.
const WinStreakPathSettingsData* WinStreakPathDatabase::GetSettingsById(std::string_view id) const {
    for (const WinStreakPathSettingsData* candidate : settings)
        if (candidate && candidate->EventContentData.settingsId == id)
            return candidate;
    if (DefaultSettingsData && DefaultSettingsData->EventContentData.settingsId == id)
        return DefaultSettingsData;
    return nullptr;
}

} // namespace Events::WinStreakPath
