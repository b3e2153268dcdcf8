#include "progression/road/screens/unlocks/AbilityUnlockedScreen.h"

namespace Combat {

void AbilityUnlockedScreen::OnCreated() {
    _backButton->OnClick.Subscribe(this, &AbilityUnlockedScreen::Close);
}

void AbilityUnlockedScreen::OnOpened() {
    InjectedUIScreen::OnOpened();
    _abilityIcon->SetSprite(Parameters->Icon);
    _unlockText->SetText("<size=70%><color=#FEE208>UNLOCKED:</color></size><br>" + Parameters->Title);
    _descriptionText->SetText(Parameters->Description);
}

} // namespace Combat
