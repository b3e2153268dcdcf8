/*
 * Chooses a hat index from the save, another controller or chance, and swaps the worn instance for
 * that hat.
 */
#include "app/components/character/HatController.h"

namespace App {

void HatController::Refresh() {
    if (isPlayer)
        CurrentIndex = _playerSave->GetSkinIndex();
    else if (referenceControllerOverride)
        CurrentIndex = referenceControllerOverride->CurrentIndex;
    else
        CurrentIndex = Random::Effects().Next(static_cast<int>(opponentHats.size()));
    Wear(isPlayer ? playerHats : opponentHats, CurrentIndex);
}

void HatController::NextHat() {
    // Wraps round after the last hat: with 3 hats, index 2 leads to 0.
    const int next = _playerSave->GetSkinIndex() + 1;
    const int index = next < std::ssize(playerHats) ? next : 0;
    Wear(playerHats, index);
    _playerSave->ChangeSkin(index);
}

void HatController::Wear(const std::vector<const Template*>& hats, int index) {
    // The old hat goes first, or both would hang on hatRoot.
    if (_currentHat)
        _currentHat->Destroy();
    // An index outside the list throws, as does any index into an empty one.
    _currentHat = hats.at(static_cast<std::size_t>(index))->Instantiate(hatRoot);
}

} // namespace App
