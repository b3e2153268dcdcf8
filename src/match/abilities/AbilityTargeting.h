#pragma once

#include "engine/Prelude.h"
#include "match/agents/AgentManager.h"
#include "match/balls/BallController.h"
#include "match/balls/IBallManager.h"

#include <functional>

namespace Combat {

/// What a mode knows, and an ability does not: where to send a ball. Each ability takes the parts that it needs.
struct AbilityTargeting {
    using BallToVector = std::function<Vec3(const Game::BallController&)>;

    BallToVector targetDirection;
    /// Sideways, with `magnitude` as its forward part.
    std::function<Vec3(const Game::BallController&, float magnitude)> zigZagDirection;
    BallToVector portalInPosition;
    BallToVector portalOutPosition;
    /// Otherwise the ball vanishes where it is.
    bool fliesIntoPortal = true;
    /// While false, the clock of a lasting ability stands still.
    std::function<bool()> canPlay;

    /// For modes in which the ball goes from one agent to another. They differ only in where a portal may let it out.
    static AbilityTargeting AtOpponents(Ref<Game::AgentController> owner, Ref<Game::AgentManager> agents,
                                        Ref<Game::IBallManager> balls, BallToVector portalOutPosition);
};

} // namespace Combat
