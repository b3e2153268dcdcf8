/*
 * Shows the season's remaining time for as long as the screen is open, with the ad section
 * depending on config and premium status. Each opening starts its own countdown and closing
 * cancels it, so the scene change at the season's end comes only from a countdown still running.
 */
#include "events/season_pass/screens/SeasonPassBeganScreen.h"

#include "app/shell/sequencing/SceneLoader.h"
#include "events/season_pass/SeasonPassService.h"
#include "events/season_pass/SeasonPassUtils.h"
#include "framework/common/VornFrameworkData.h"
#include "framework/configs/VornFrameworkConfigs.h"

namespace Events::SeasonPass::UI {

void SeasonPassBeganScreen::OnCreated() {
    closeButton->OnClick.Subscribe(this, &SeasonPassBeganScreen::Close);
    bgCloseButton->OnClick.Subscribe(this, &SeasonPassBeganScreen::Close);
}

void SeasonPassBeganScreen::OnOpened() {
    // Stops any countdown left from an earlier opening, so that two do not write to the same
    // label, and provides a fresh token for this one.
    _countdown.CancelAndRenew();
    // The season ending under the player's eyes takes them back to a menu without it.
    SeasonPassUtils::StartTimer(
        txtDuration, _seasonPassService->GetSeasonEndSec(),
        [self = Ref{this}] {
            // The timer is detached and may outlast the screen, so the reference is checked before
            // use.
            if (!self)
                return;
            self->Close();
            self->_sceneLoader->ChangeScene("MainScene");
        },
        _countdown.GetToken());
    namespace Data = VornGames::Framework::VornFrameworkData;
    // Both must hold: ads are enabled in the config and the player is not premium.
    adSection->SetActive(_frameworkConfigs->GetData().isAdsEnabled && !Data::IsPremium());
}

void SeasonPassBeganScreen::OnClosed() {
    _countdown.Cancel();
}

} // namespace Events::SeasonPass::UI
