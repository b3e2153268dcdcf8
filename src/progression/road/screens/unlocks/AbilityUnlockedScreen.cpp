/*
 * Fills the shared unlock screen with an ability's icon and title, then adds the description that
 * only this screen has.
 */
#include "progression/road/screens/unlocks/AbilityUnlockedScreen.h"

namespace Combat {

void AbilityUnlockedScreen::OnOpened() {
    UnlockedScreen::OnOpened();
    ShowUnlocked(Parameters->Icon, Parameters->Title);
    _descriptionText->SetText(Parameters->Description);
}

} // namespace Combat
