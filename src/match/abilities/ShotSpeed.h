#pragma once

#include "core/Prelude.h"
#include "match/agents/AgentController.h"
#include "match/balls/BallController.h"

namespace Combat {

/// Extra speed that an agent's ability gives its shot. Sent at somebody else, it speeds up the rest of the rally. A
/// ball that only ever comes back to its shooter, as in a lane of its own, has it only on its way out, until a wall
/// sends it back or the shooter strikes it again: else it would come back the sooner and the faster for it, and the
/// ability would trouble nobody but its owner.
class ShotSpeed : public Object {
public:
    ShotSpeed(Ref<Game::AgentController> agent, const StatData* speedFactor)
        : _agent(std::move(agent)), _speedFactor(speedFactor) {}

    /// After the stroke that sends the ball, whose receiver is known by then.
    void Add(Game::BallController& ball, float amount);

private:
    void TakeBack(const Ref<Game::BallController>& ball);
    void Unsubscribe(Game::BallController& ball);

    Ref<Game::AgentController> _agent;
    const StatData* _speedFactor;
    /// The own shots that still carry their speed, and how much.
    OrderedMap<Ref<Game::BallController>, float> _lent;
};

} // namespace Combat
