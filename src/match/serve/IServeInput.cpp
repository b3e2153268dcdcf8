/*
 * Serves the spawned balls that target this agent, all with the same strength and direction.
 * Without such a ball nothing happens.
 */
#include "match/serve/IServeInput.h"

namespace Game {

void IServeInput::ServeWaitingBalls(float normalizedStrength, std::optional<Vec3> direction) const {
    for (const Ref<BallController>& ball : IBallManager::Balls{_ballManager->GetSpawnedBalls()}) {
        if (ball->TargetAgentId == _agent->GetId())
            _serveController->Serve(*ball, normalizedStrength, direction);
    }
}

} // namespace Game
