/*
 * Opens the mode selector on a click and keeps the label in step with the save's selected mode.
 */
#include "menu/modes/ModeButtonController.h"

#include "menu/modes/ModeSelectorScreen.h"

namespace Main {

void ModeButtonController::Awake() {
    button->OnClick.Subscribe(this, [this] { _uiFrame->Open<ModeSelectorScreen>(); });
}

void ModeButtonController::OnReady() {
    _playerSave->OnModeChanged.Subscribe(this, &ModeButtonController::Refresh);
    Refresh();
}

void ModeButtonController::OnDestroy() {
    if (_playerSave)
        _playerSave->OnModeChanged.Unsubscribe(this);
}

void ModeButtonController::Refresh() {
    // An id that the catalogue does not know leaves the label with the text it had.
    if (const Game::ModeData* mode = _modeDatabase->GetModeById(_playerSave->GetSelectedMode()))
        titleText->SetText(mode->Title);
}

} // namespace Main
