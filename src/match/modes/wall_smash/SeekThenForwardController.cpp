/*
 * Sets the seek multiplier to 0 on each deflection; WallController::Meet sets it back to 1.
 */
#include "match/modes/wall_smash/SeekThenForwardController.h"

namespace Game::WallSmash {

void SeekThenForwardController::Awake() {
    _ball->OnDeflected.Subscribe(this, [this] { _ball->SetStat(_settings->SeekMultiplierStat, 0); });
}

} // namespace Game::WallSmash
