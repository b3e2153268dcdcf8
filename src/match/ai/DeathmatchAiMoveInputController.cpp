/*
 * Lets a deathmatch opponent roam by chasing a marker. The Roam routine sends the marker off to
 * random places around the centrepiece, and Update steers the agent to wherever the marker is in
 * that frame. The marker is made in Awake and destroyed in OnDestroy, while the routine runs only
 * between OnEnable and OnDisable.
 */
#include "match/ai/DeathmatchAiMoveInputController.h"

#include "match/Ground.h"

namespace Game {

namespace {

constexpr double PathExpiration = 3;
/// It keeps this far from the wall.
constexpr float RadiusOffset = 0.5f;
constexpr float ArrivalDistance = 0.5f;

} // namespace

void DeathmatchAiMoveInputController::Awake() {
    IAgentMoveInput::Awake();
    RestDuringAbilities();
    // Has to exist before the first Update or Roam, since both use it without a check.
    _target = _targetTemplate.Instantiate();
    _agent->OnDamaged.Subscribe(this, [this] { RestFor(_agentSettings->InputCooldownOnHit); });
    _movement->OnRespawn.Subscribe(this, &DeathmatchAiMoveInputController::RecallMarker);
}

void DeathmatchAiMoveInputController::OnEnable() {
    RecallMarker();
    _roaming = StartRoutine(Roam());
}

void DeathmatchAiMoveInputController::OnDisable() {
    IAgentMoveInput::OnDisable();
    _roaming.Stop();
}

void DeathmatchAiMoveInputController::OnDestroy() {
    if (_target)
        _target->GetNode().Destroy();
}

void DeathmatchAiMoveInputController::Update() {
    const Vec3 own = _agent->GetPosition();
    const Vec3 marker = _target->GetNode().GetPosition();
    if (Ground::Distance(own, marker) > ArrivalDistance)
        _movement->Move(Ground::Direction(own, marker));
    else
        _movement->Stop();
}

Routine DeathmatchAiMoveInputController::Roam() {
    co_await Wait::Until([this] { return _aiSettings && _arena && _centrepiece; });
    while (true) {
        _target->ClearPath();
        // When it idles, the path has just been cleared and no new one is set, so the wait below
        // ends at once and only the pause remains.
        if (Random::Shared().Value() > _aiSettings->IdleChance)
            _target->SetDestination(GetRandomPosition(), _centrepiece);
        // Gives up on a path that takes too long; the next round clears it after the pause.
        const double expiry = Time::GetTime() + PathExpiration;
        co_await Wait::While([&] { return _target->HasPath() && Time::GetTime() < expiry; });
        co_await Wait::Seconds(Random::Shared().Range(_aiSettings->DirectionChangeTime));
    }
}

Vec3 DeathmatchAiMoveInputController::GetRandomPosition() const {
    const float angle = Random::Shared().Range(0.0f, 2 * Math::Pi);
    // With a centrepiece of radius 3 in an arena of radius 12, the distance from the origin is
    // drawn from 3 to 11.5.
    const float radius = Random::Shared().Range(_centrepiece->radius, _arena->GetRadius() - RadiusOffset);
    return Vec3{std::cos(angle), 0, std::sin(angle)} * radius;
}

} // namespace Game
