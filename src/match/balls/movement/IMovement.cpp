/*
 * Moves the ball's node along its direction, switched on by the ball's activation and off by its
 * end.
 */
#include "match/balls/movement/IMovement.h"

namespace Game {

void IMovement::Awake() {
    _ball->OnActivated.Subscribe(this, [this] { SetEnabled(true); });
    _ball->OnDead.Subscribe(this, &IMovement::Halt);
    Halt();
}

void IMovement::Fly() {
    // With a MaxSpeed of 30, a speed of 45 becomes 30 and one of -5 becomes 0.
    _speed = std::clamp(_ball->GetUnlimitedSpeed(), 0.0f, _settings->MaxSpeed);
    _velocity = _ball->GetDirection() * _speed * Time::GetDeltaTime();
    GetNode().SetPosition(GetNode().GetPosition() + _velocity);
}

void IMovement::Halt() {
    SetEnabled(false);
    _velocity = {};
}

} // namespace Game
