/*
 * Reports the mode to analytics at each opening, then shows its icon and title on the shared
 * unlock screen.
 */
#include "progression/road/screens/unlocks/ModeUnlockedScreen.h"

#include "app/analytics/AnalyticService.h"

namespace Main {

void ModeUnlockedScreen::OnOpened() {
    UnlockedScreen::OnOpened();
    const Game::ModeData& mode = *Parameters;
    _analyticService->TrackNewMode(mode.Title);
    ShowUnlocked(mode.Icon, mode.Title);
}

} // namespace Main
