#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"

// clang-format off
namespace App { class ToastFeedback; }
namespace Kto::UiFramework { class UIFrame; }
namespace Progression { class RewardPathSave; }
// clang-format on

namespace Events::SeasonPass {
class SeasonPassService;
}

namespace Events::SeasonPass::UI {

/// The pass's button on the landing: locked, with the trophies that open it, until the player has them; then it opens
/// the pass and counts down to the season's end, with a badge while something there waits to be claimed. The lock is
/// decided when it starts: the menu makes a new button at each visit.
class SeasonPassScreenButton : public Component, public IInjectionReady {
public:
    void Awake() override;
    void OnReady() override { _isReady = true; }
    void OnDestroy() override;

    void UpdateBadge();

private:
    Task<> SetUp();
    void OnClicked();
    void OnLockedClicked();

    Inject<UIFrame> _uiFrame{this};
    Inject<SeasonPassService> _seasonPassService{this};
    Inject<App::ToastFeedback> _toastFeedback{this};
    Inject<Progression::RewardPathSave> _rewardPathSave{this};

    Ref<Button> button;
    Ref<Button> lockedButton;
    Ref<Node> lockedGroup;
    Ref<Node> durationGroup;
    Ref<Node> notificationBadge;
    Ref<Label> txtTrophyTarget;
    Ref<Label> txtDuration;

    bool _isReady = false;

    DESCRIBE(SeasonPassScreenButton, (Component), button, lockedButton, lockedGroup, durationGroup, notificationBadge,
             txtTrophyTarget, txtDuration)
};

} // namespace Events::SeasonPass::UI
