#pragma once

#include "match/balls/BallController.h"

namespace Game {

/// Flies a ball, from when that is activated until it ends. An ability switches it off while it carries the ball.
class IMovement : public Component {
public:
    /// The way that the ball went in the last frame; not per second.
    Vec3 GetVelocity() const { return _velocity; }
    /// Units a second.
    float GetSpeed() const { return _speed; }

    void Awake() override;

protected:
    /// One frame's way along the ball's direction.
    void Fly();

    Inject<const BallSettingsData> _settings{this};
    Ref<BallController> _ball;

private:
    void Halt();

    Vec3 _velocity;
    float _speed = 0;

    DESCRIBE(IMovement, (Component), _ball)
};

} // namespace Game
