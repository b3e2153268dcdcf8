/*
 * Steers the agent in physics steps, with the component's enabled flag as the moving state: `Move`
 * turns the steps on and `Stop` turns them off. `Direction` outlives a stop, so the views still
 * know where to face.
 */
#include "match/agents/AgentMovementController.h"

#include "match/Ground.h"
#include "match/balls/BallController.h"

namespace Game {

void AgentMovementController::Awake() {
    _agent->OnDeflectSuccess.Subscribe(this, &AgentMovementController::FaceStruckBall);
}

void AgentMovementController::Move(Vec3 direction) {
    Direction = direction;
    SetEnabled(true);
}

void AgentMovementController::Stop() {
    if (!IsEnabled())
        return;
    // Hands the mover a zero velocity once more, because no step follows after disabling to clear
    // the old one.
    _mover->velocity = {};
    _mover->Move();
    SetEnabled(false);
}

void AgentMovementController::Respawn(Vec3 position, Quat rotation) {
    Stop();
    PrevSpawnPosition = position;
    PrevSpawnRotation = rotation;
    _mover->Teleport(position);
    Direction = rotation * Axis::Forward;
    _agent->Reset();
    // Raised last, so that listeners find the new position, direction and cleared smash already in
    // place.
    OnRespawn.Raise();
}

void AgentMovementController::FixedUpdate() {
    const float speed =
        _settings->MovementSpeed * _agent->StatProvider.GetStatValue(_settings->MovementSpeedMultiplierStat);
    const Vec3 wanted = Ground::Flatten(Math::Normalized(Direction)) * speed;
    // Closes the same share of the gap per second at any step length, and never overshoots. A
    // friction of 10 and a step of 0.02 close about 18% of it.
    const float grip = 1 - std::exp(-_settings->GroundFriction * Time::GetDeltaTime());
    _mover->velocity = Math::Lerp(_mover->velocity, wanted, grip);
    _mover->Move();
}

void AgentMovementController::FaceStruckBall(const AgentDeflectSuccessInfo& info) {
    Direction = Ground::Direction(GetNode().GetPosition(), info.Target->GetPosition());
}

} // namespace Game
