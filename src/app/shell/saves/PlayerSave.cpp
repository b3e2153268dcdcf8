/*
 * Updates the mode and streak fields first, then raises the events, so listeners read the new
 * values.
 */
#include "app/shell/saves/PlayerSave.h"

namespace App {

void PlayerSave::ChangeMode(std::string id) {
    _save.SelectedMode = std::move(id);
    OnModeChanged.Raise();
    OnChanged.Raise();
}

void PlayerSave::CheckAbility(std::string id) {
    _save.CheckedModes.push_back(std::move(id));
    OnModeChecked.Raise();
    OnChanged.Raise();
}

void PlayerSave::IncrementWinStreak() {
    ++_save.WinStreak;
    // With a best of 7, a new streak of 3 changes nothing; the eighth win in a row makes it 8.
    _save.HighestWinStreak = std::max(_save.HighestWinStreak, _save.WinStreak);
    OnChanged.Raise();
}

} // namespace App
