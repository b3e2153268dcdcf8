/*
 * Draws one node of the path with the bar that leads to it. Initialize lays out the notches and
 * rewards and can be called again, as it removes the notches of the last call first. The other
 * methods only switch the look, and some of them set the same groups, so the last call wins.
 */
#include "events/win_streak/screens/ProgressBarController.h"

#include "events/win_streak/screens/NodeRewardContainer.h"

namespace Events::WinStreakPath::UI {

void ProgressBarController::Awake() {
    gateEffect->SetActive(false);
}

void ProgressBarController::Initialize(int totalWins, int stepCount,
                                       const std::vector<Rewards::RawRewardData>& rewards) {
    for (const Ref<Label>& text : winCountTexts)
        text->SetText(fmt::format("{}", totalWins));
    for (const Ref<Node>& separator : _separators)
        if (separator)
            separator->DestroyNow();
    _separators.clear();
    // One section of the bar for every win of the stretch.
    const float height = sizeReference->GetSize().y;
    // Only the inner borders get a notch: a height of 200 with 4 steps puts them at 50, 100 and
    // 150. One step or none gives no notch, and nothing is divided.
    for (int i = 1; i < stepCount; ++i) {
        const Ref<RectTransform> separator = separatorTemplate.Instantiate(separatorParent);
        // Anchored at the bar's bottom: the notches climb from the stretch's start.
        separator->SetAnchoredPosition({0, height / static_cast<float>(stepCount) * static_cast<float>(i)});
        _separators.emplace_back(&separator->GetNode());
    }
    rewardContainer->GetNode().SetActive(!rewards.empty());
    if (!rewards.empty())
        rewardContainer->Initialize(rewards);
}

void ProgressBarController::SetProgressEnabled(bool enabled) {
    canvasGroup->alpha = enabled ? 1.0f : alphaWhenDisabled;
    if (trackGroup)
        trackGroup->alpha = canvasGroup->alpha;
    // Judged by the container's children, so a node without rewards does not get an empty
    // container back when it is enabled.
    rewardContainer->GetNode().SetActive(enabled && rewardContainer->GetNode().GetChildCount() > 0);
    // Overwrites the acquired look, so SetRewardAcquired has to be called after this method, not
    // before it.
    SetRewardAcquired(!enabled);
}

void ProgressBarController::SetRewardAcquired(bool acquired) {
    completeGroup->SetActive(acquired);
    incompleteGroup->SetActive(!acquired);
}

void ProgressBarController::SetProgress(float progress) {
    // Progress beyond the stretch is cut off: 1.25 fills the bar just as 1 does.
    progressFill->fillAmount = std::clamp(progress, 0.0f, 1.0f);
}

void ProgressBarController::NotifyNodeReached() {
    gateEffect->SetActive(true);
    // The node goes at once, while the rest of the incomplete look stays for two more seconds.
    nodeContainer->SetActive(false);
    StartRoutine(HideIncompleteLater());
}

Routine ProgressBarController::HideIncompleteLater() {
    co_await Wait::Seconds(2);
    incompleteGroup->SetActive(false);
}

} // namespace Events::WinStreakPath::UI
