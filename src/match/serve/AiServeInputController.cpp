/*
 * Announces the serve, waits for a random time within `AiDecisionTime`, then serves with a random
 * strength and no direction.
 */
#include "match/serve/AiServeInputController.h"

namespace Game {

Routine AiServeInputController::Decide() {
    const float delay = Random::Shared().Range(_settings->AiDecisionTime);
    _serveController->BeginServe();
    co_await Wait::Seconds(delay);
    ServeWaitingBalls(Random::Shared().Value(), {});
}

} // namespace Game
