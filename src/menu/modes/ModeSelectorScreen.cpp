/*
 * Builds one entry for each mode at the first opening and refreshes their states at every opening
 * and choice. A choice is saved first, then shown, then the screen closes, which marks the
 * unlocked modes as seen.
 */
#include "menu/modes/ModeSelectorScreen.h"

namespace Main {

void ModeSelectorScreen::OnOpened() {
    if (_toggles.empty())
        CreateEntries();
    Refresh();
}

void ModeSelectorScreen::CreateEntries() {
    for (const Game::ModeData* mode : _modeDatabase->Modes) {
        const Ref<ModeSelectorToggleController> toggle = entryTemplate.Instantiate(entryContainer);
        toggle->SetName(mode->Title);
        toggle->SetDescription(mode->Description);
        toggle->SetIcon(mode->Icon);
        if (mode != _modeDatabase->Default) {
            const auto* info = _rewardPathUnlockInfo->GetModeUnlockInfo(mode);
            // The default mode keeps its authored text, as it needs no trophies; a mode without
            // unlock info shows 0.
            toggle->SetTrophyCount(info ? info->TrophyRequirement : 0);
        }
        toggle->OnSelected.Subscribe(this, [this, mode] { Select(*mode); });
        _toggles.emplace_back(mode, toggle);
    }
}

void ModeSelectorScreen::Refresh() {
    const ModeProgress progress = GetProgress();
    for (const auto& [mode, toggle] : _toggles) {
        const ModeState state = progress.GetState(*mode);
        toggle->SetState(state);
        // The selected mode shows no badge, even if it is still unchecked.
        toggle->SetNewVisible(state == ModeState::Available && progress.IsNew(*mode));
    }
}

void ModeSelectorScreen::Select(const Game::ModeData& mode) {
    GetProgress().Select(mode);
    Refresh();
    Close();
}

void ModeSelectorScreen::CheckAllNew() {
    GetProgress().CheckAllNew();
}

} // namespace Main
