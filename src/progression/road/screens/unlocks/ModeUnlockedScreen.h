#pragma once

#include "app/unlocks/UnlockedScreen.h"
#include "world/modes/ModeData.h"

namespace App {
class AnalyticService;
}

namespace Main {

/// Announces a mode that the trophy road has just unlocked.
class ModeUnlockedScreen final : public UnlockedScreenWith<const Game::ModeData*> {
    void OnOpened() override;

    Inject<App::AnalyticService> _analyticService{this};

    DESCRIBE(ModeUnlockedScreen, (UnlockedScreen))
};

} // namespace Main
