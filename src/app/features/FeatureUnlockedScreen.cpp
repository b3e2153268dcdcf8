/*
 * Fills the screen from the feature it was opened with, which must not be null, and reports its
 * title to analytics.
 */
#include "app/features/FeatureUnlockedScreen.h"

namespace App {

void FeatureUnlockedScreen::OnOpened() {
    InjectedUIScreen::OnOpened();
    _analyticService->TrackNewFeature(Parameters->Title);
    _featureIcon->SetSprite(Parameters->Icon);
    _unlockText->SetText("<size=70%><color=#FEE208>UNLOCKED:</color></size><br>" + Parameters->Title);
}

} // namespace App
