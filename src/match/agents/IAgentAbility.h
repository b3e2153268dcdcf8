#pragma once

#include "engine/Prelude.h"

namespace Game {

class BallController;

/// An agent's ability as its inputs and the pick-ups see it. An agent need not have this component.
class IAgentAbility {
public:
    virtual ~IAgentAbility() = default;

    /// It fires. The swing input, and the computer's movement, rest from here until `OnShoot`.
    Event<> OnTriggered;
    /// It has sent the ball on its way.
    Event<> OnShoot;
    /// It will not shoot after all, since the ball has ended.
    Event<> OnAbandoned;

    /// The meter is full.
    virtual bool IsReady() const = 0;
    virtual void TriggerAbility(BallController& ball) = 0;
    /// The whole meter is 1.
    virtual void Charge(float normalizedAmount) = 0;
};

} // namespace Game
