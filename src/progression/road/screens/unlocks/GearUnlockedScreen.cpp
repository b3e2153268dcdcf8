/*
 * Shows the icon, name and count of one gear reward; its button closes the screen.
 */
#include "progression/road/screens/unlocks/GearUnlockedScreen.h"

namespace Combat {

void GearUnlockedScreen::OnCreated() {
    _okButton->OnClick.Subscribe(this, &GearUnlockedScreen::Close);
}

void GearUnlockedScreen::OnOpened() {
    const GearData& gear = *Parameters->Gear;
    _icon->SetSprite(gear.Icon);
    _nameText->SetText(gear.NameKey);
    // Only the amount's `Min` is read: 3 shows "+3".
    _countText->SetText(fmt::format("+{}", Parameters->Amount.Min));
}

} // namespace Combat
