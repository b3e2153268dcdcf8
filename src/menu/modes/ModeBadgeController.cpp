/*
 * Shows the badge node while `ModeProgress` finds an unlocked mode not yet seen, asking once when
 * ready and again at each `OnModeChecked`.
 */
#include "menu/modes/ModeBadgeController.h"

namespace Main {

void ModeBadgeController::OnReady() {
    _playerSave->OnModeChecked.Subscribe(this, &ModeBadgeController::Refresh);
    Refresh();
}

void ModeBadgeController::OnDestroy() {
    if (_playerSave)
        _playerSave->OnModeChecked.Unsubscribe(this);
}

void ModeBadgeController::Refresh() {
    group->SetActive(ModeProgress{*_modeDatabase, *_playerSave, *_rewardPathUnlockInfo}.HasNewMode());
}

} // namespace Main
