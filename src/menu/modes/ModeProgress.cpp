/*
 * Works out each mode's state afresh from the catalogue, the save and the trophy road's unlocks,
 * keeping no copy, so that a short-lived instance is enough for a question.
 */
#include "menu/modes/ModeProgress.h"

namespace Main {

ModeState ModeProgress::GetState(const Game::ModeData& mode) const {
    if (!IsAvailable(mode))
        return ModeState::Locked;
    const std::string selected = _playerSave.GetSelectedMode();
    // With no mode saved yet, the default counts as selected and the other unlocked ones as
    // available.
    const bool isSelected = selected == mode.Id || (selected.empty() && IsDefault(mode));
    return isSelected ? ModeState::Selected : ModeState::Available;
}

const Game::ModeData& ModeProgress::GetPicked() const {
    // A pick that the road no longer offers, or that the data no longer has, falls back to the default.
    const Game::ModeData* picked = _modes.GetModeById(_playerSave.GetSelectedMode());
    return picked && IsAvailable(*picked) ? *picked : *_modes.Default;
}

bool ModeProgress::IsNew(const Game::ModeData& mode) const {
    // The default mode is there from the start, so it never counts as new.
    return !IsDefault(mode) && _unlockInfo.IsModeUnlocked(&mode) && !IsChecked(mode);
}

bool ModeProgress::HasNewMode() const {
    return std::ranges::any_of(_modes.Modes, [this](const Game::ModeData* mode) { return IsNew(*mode); });
}

void ModeProgress::CheckAllNew() {
    for (const Game::ModeData* mode : _modes.Modes) {
        // Modes already checked are skipped, so that a second call does not mark them again.
        if (_unlockInfo.IsModeUnlocked(mode) && !IsChecked(*mode))
            _playerSave.CheckAbility(mode->Id);
    }
}

bool ModeProgress::IsChecked(const Game::ModeData& mode) const {
    return std::ranges::find(_playerSave.GetCheckedModes(), mode.Id) != _playerSave.GetCheckedModes().end();
}

} // namespace Main
