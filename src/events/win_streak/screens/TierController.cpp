/*
 * Lays out one tier of the path and passes later changes on to its bars. Initialize picks the set
 * of bars for one node or for several, and fills it from the tier's data and the event's record.
 * From then on a node's index in the tier is also its bar's index, and the other methods reach the
 * bars through GetBar.
 */
#include "events/win_streak/screens/TierController.h"

#include "events/win_streak/WinStreakPathRoute.h"
#include "events/win_streak/WinStreakPathSave.h"
#include "events/win_streak/screens/ProgressBarController.h"
#include "rewards/granting/RewardUtility.h"

namespace Events::WinStreakPath::UI {

void TierController::Initialize(const TierData& tier, const TierData* previous, const EventSave& record) {
    const bool single = tier.nodes.size() == 1;
    singleNodeGroup->SetActive(single);
    doubleNodeGroup->SetActive(!single);
    // All later calls by index go to the set chosen here, so Initialize has to come before them.
    _bars = single ? singleNodeBars : doubleNodeBars;
    for (std::size_t i = 0; i < _bars.size(); ++i) {
        const Ref<ProgressBarController>& bar = _bars[i];
        const NodeData* node = i < tier.nodes.size() ? &tier.nodes[i] : nullptr;
        // A node that is not drawn hides its bar but keeps its index, so the nodes after it do not
        // shift.
        bar->GetNode().SetActive(node && node->IsDrawn());
        if (!node || !node->IsDrawn())
            continue;
        // A copy, as the resolved rewards are added to it and the tier's own data must stay as it
        // is. Recipes are resolved with the record's tour index and seed, and one that gives
        // nothing is left out.
        std::vector<Rewards::RawRewardData> rewards = node->rewards;
        for (const Rewards::DynamicRawRewardData& recipe : node->dynamicRewards)
            if (const auto resolved = _rewardUtility->GetRawFromDynamic(recipe, record.TourIndex, record.Seed))
                rewards.push_back(*resolved);
        bar->Initialize(node->winCount, GetStepCount(tier, previous, static_cast<int>(i)), rewards);
    }
    branchingMark->SetActive(IsBranching(tier, previous));
}

// Null for an index without a bar, which turns the setters below into no-ops.
Ref<ProgressBarController> TierController::GetBar(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _bars.size() ? _bars[index] : nullptr;
}

Ref<RectTransform> TierController::GetNodeOriginAt(int index) const {
    const Ref<ProgressBarController> bar = GetBar(index);
    // Callers have to expect null here, as there is no origin without a bar.
    return bar ? bar->GetOrigin() : nullptr;
}

void TierController::SetPathEnabledAt(int index, bool enabled) {
    if (const Ref<ProgressBarController> bar = GetBar(index))
        bar->SetProgressEnabled(enabled);
}

void TierController::SetRewardAcquiredAt(int index, bool acquired) {
    if (const Ref<ProgressBarController> bar = GetBar(index))
        bar->SetRewardAcquired(acquired);
}

void TierController::SetProgressAt(int index, float progress) {
    if (const Ref<ProgressBarController> bar = GetBar(index))
        bar->SetProgress(progress);
}

void TierController::NotifyNodeReached(int index) {
    if (const Ref<ProgressBarController> bar = GetBar(index))
        bar->NotifyNodeReached();
}

} // namespace Events::WinStreakPath::UI
