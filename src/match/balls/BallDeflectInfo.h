#pragma once

#include "combat/stats/ServeData.h"
#include "match/ShotType.h"

namespace Game {

/// One stroke at a ball: a swing, a serve or an ability's shot.
struct BallDeflectInfo {
    float DeflectNormalizedDistance = 0;
    Game::ShotType ShotType = Game::ShotType::Late;
    int AgentId = 0;
    bool IsAbilityShot = false;
    /// Only for a serve.
    std::optional<Game::ServeType> ServeType;
    /// Without one, the ball flies straight away from the agent.
    std::optional<Vec3> Direction;
};

} // namespace Game
