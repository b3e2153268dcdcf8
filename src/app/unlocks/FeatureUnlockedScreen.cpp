/*
 * Reports the feature to analytics by its title, then shows its icon and title.
 */
#include "app/unlocks/FeatureUnlockedScreen.h"

namespace App {

void FeatureUnlockedScreen::OnOpened() {
    UnlockedScreen::OnOpened();
    _analyticService->TrackNewFeature(Parameters->Title);
    ShowUnlocked(Parameters->Icon, Parameters->Title);
}

} // namespace App
