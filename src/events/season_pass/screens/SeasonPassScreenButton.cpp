#include "events/season_pass/screens/SeasonPassScreenButton.h"

#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "events/season_pass/SeasonPassService.h"
#include "events/season_pass/SeasonPassUtils.h"
#include "events/season_pass/screens/SeasonPassScreen.h"
#include "progression/road/RewardPathSave.h"

namespace Events::SeasonPass::UI {

void SeasonPassScreenButton::Awake() {
    notificationBadge->SetActive(false);
    SetUp().Forget();
}

void SeasonPassScreenButton::OnDestroy() {
    if (_seasonPassService) {
        _seasonPassService->OnMissionProgressChanged.Unsubscribe(this);
        _seasonPassService->OnChange.Unsubscribe(this);
    }
}

Task<> SeasonPassScreenButton::SetUp() {
    // A restart lets the season's service go while the old menu has a frame left; its button then waits for its end.
    co_await Wait::Until([this] { return _isReady && _seasonPassService && _seasonPassService->IsReady(); },
                         GetDestroyToken());
    UpdateBadge();
    _seasonPassService->OnMissionProgressChanged.Subscribe(this, &SeasonPassScreenButton::UpdateBadge);
    _seasonPassService->OnChange.Subscribe(this, &SeasonPassScreenButton::UpdateBadge);

    const float target = _seasonPassService->GetTrophyTarget();
    if (target > static_cast<float>(_rewardPathSave->GetLastHighestTrophies())) {
        durationGroup->SetActive(false);
        txtTrophyTarget->SetText(fmt::format("<sprite=1>{}", target));
        lockedGroup->SetActive(true);
        button->interactable = false;
        lockedButton->OnClick.Subscribe(this, &SeasonPassScreenButton::OnLockedClicked);
        co_return;
    }
    lockedGroup->SetActive(false);
    button->interactable = true;
    button->OnClick.Subscribe(this, &SeasonPassScreenButton::OnClicked);
    durationGroup->SetActive(true);
    SeasonPassUtils::StartTimer(
        txtDuration, _seasonPassService->GetSeasonEndSec(),
        [self = Ref{this}] {
            if (self)
                self->GetNode().SetActive(false);
        },
        GetDestroyToken());
}

void SeasonPassScreenButton::UpdateBadge() {
    notificationBadge->SetActive(_seasonPassService->GetNotificationBadgeState());
}

void SeasonPassScreenButton::OnClicked() {
    // A double tap finds the screen opening, and the frame refuses the second.
    _uiFrame->OpenAsync<SeasonPassScreen>().Forget();
}

void SeasonPassScreenButton::OnLockedClicked() {
    _toastFeedback->Show(fmt::format("Unlocked at {} trophies", _seasonPassService->GetTrophyTarget()));
}

} // namespace Events::SeasonPass::UI
