/*
 * Shows the group while the player's save says the tips are unseen, checking when ready and at
 * each change of that save.
 */
#include "menu/tips/TipsBadgeController.h"

#include "app/shell/saves/PlayerSave.h"

namespace Main {

void TipsBadgeController::OnReady() {
    _playerSave->OnChanged.Subscribe(this, &TipsBadgeController::Refresh);
    Refresh();
}

void TipsBadgeController::Refresh() {
    group->SetActive(!_playerSave->IsTipsSeen());
}

void TipsBadgeController::OnDestroy() {
    if (_playerSave)
        _playerSave->OnChanged.Unsubscribe(this);
}

} // namespace Main
