#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"
#include "rewards/kinds/RawRewards.h"

namespace Events::WinStreakPath::UI {

class NodeRewardContainer;

/// One node of the path and the stretch of bar that leads up to it: a notch for every win of the stretch, the node's
/// rewards behind a gate that breaks when the runner arrives, and a dimmed look for a branch that was not taken.
class ProgressBarController : public Component {
public:
    void Awake() override;

    void Initialize(int totalWins, int stepCount, const std::vector<Rewards::RawRewardData>& rewards);
    /// Dimmed when disabled: the branch was not taken.
    void SetProgressEnabled(bool enabled);
    void SetRewardAcquired(bool acquired);
    /// How much of the stretch the streak has covered, from 0 to 1.
    void SetProgress(float progress);
    void NotifyNodeReached();
    /// Where the runner stands at the stretch's start.
    Ref<RectTransform> GetOrigin() const { return origin; }

private:
    Routine HideIncompleteLater();

    std::vector<Ref<Label>> winCountTexts;
    Prefab<RectTransform> separatorTemplate;
    Ref<Node> separatorParent;
    Ref<RectTransform> sizeReference;
    Ref<NodeRewardContainer> rewardContainer;
    Ref<RectTransform> origin;
    Ref<Node> completeGroup;
    Ref<Node> incompleteGroup;
    Ref<Node> gateEffect;
    Ref<CanvasGroup> canvasGroup;
    /// The stretch of bar, dimmed with the node when apart from it.
    Ref<CanvasGroup> trackGroup;
    Ref<Node> nodeContainer;
    Ref<Box> progressFill;
    float alphaWhenDisabled = 0.5f;

    std::vector<Ref<Node>> _separators;

    DESCRIBE(ProgressBarController, (Component), winCountTexts, separatorTemplate, separatorParent, sizeReference,
             rewardContainer, origin, completeGroup, incompleteGroup, gateEffect, canvasGroup, trackGroup,
             nodeContainer, progressFill, alphaWhenDisabled)
};

} // namespace Events::WinStreakPath::UI
