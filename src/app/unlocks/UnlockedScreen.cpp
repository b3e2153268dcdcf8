/*
 * Keeps the headline's format at creation and fills it anew for each announcement.
 */
#include "app/unlocks/UnlockedScreen.h"

namespace App {

void UnlockedScreen::OnCreated() {
    // Read before ShowUnlocked overwrites the label, whose `{0}` would then be lost.
    _headlineFormat = unlockText->GetText();
    backButton->OnClick.Subscribe(this, &UnlockedScreen::Close);
}

void UnlockedScreen::ShowUnlocked(const Sprite* picture, const std::string& name) {
    icon->SetSprite(picture);
    unlockText->SetText(fmt::format(fmt::runtime(_headlineFormat), name));
}

} // namespace App
