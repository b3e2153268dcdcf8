#include "progression/road/screens/unlocks/ModeUnlockedScreen.h"

#include "app/analytics/AnalyticService.h"

namespace Main {

void ModeUnlockedScreen::OnOpened() {
    InjectedUIScreen::OnOpened();
    const Game::ModeData& mode = *Parameters;
    _analyticService->TrackNewMode(mode.Title);
    icon->SetSprite(mode.Icon);
    unlockText->SetText("<size=70%><color=#FEE208>UNLOCKED:</color></size><br>" + mode.Title);
}

} // namespace Main
