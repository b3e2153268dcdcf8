/*
 * Each update bends the joystick's direction through a curve, lays it on the ground and moves the
 * agent along it, or stops the agent when that comes to zero.
 */
#include "match/input/PlayerMoveInputController.h"

#include "match/Ground.h"

namespace Game {

void PlayerMoveInputController::Awake() {
    IAgentMoveInput::Awake();
    _agent->OnDamaged.Subscribe(this, [this](const DamageInfo& info) {
        if (info.HitCooldown > 0)
            RestFor(info.HitCooldown);
    });
    // A smashed player has nothing left to steer.
    _agent->OnSmashed.Subscribe(this, [this] { _joystick->SetJoystickVisible(false); });
}

void PlayerMoveInputController::Update() {
    const Vec2 stick = _joystick->GetDirection();
    _moveInput = {Shape(stick.x), Shape(stick.y)};
    if (const Vec3 direction = Ground::FromScreen(_moveInput); Ground::IsZero(direction))
        _movement->Stop();
    else
        _movement->Move(direction);
}

// The curve sees only the size of the axis and the sign is put back after it: if the curve gives
// 0.25 at 0.5, an axis of -0.5 becomes -0.25.
float PlayerMoveInputController::Shape(float axis) const {
    const float amount = _inputData->MoveCurve.Evaluate(std::abs(axis));
    return axis >= 0 ? amount : -amount;
}

} // namespace Game
