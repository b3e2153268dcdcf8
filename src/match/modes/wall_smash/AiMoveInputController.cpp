/*
 * Splits wandering in two: a routine picks a destination at random intervals, and Update steers
 * towards it. The optional destination is all that passes between them, and an empty one means
 * standing still. Disabling stops the routine, and enabling starts a new one.
 */
#include "match/modes/wall_smash/AiMoveInputController.h"

#include "match/Ground.h"
#include "match/modes/wall_smash/AreaManager.h"

namespace Game::WallSmash {

void AiMoveInputController::Awake() {
    IAgentMoveInput::Awake();
    RestDuringAbilities();
    _agent->OnDamaged.Subscribe(this, [this] { RestFor(_agentSettings->InputCooldownOnHit); });
}

void AiMoveInputController::Start() {
    _areaController = _areaManager->FindAreaByAgent(*_agent);
}

void AiMoveInputController::OnEnable() {
    // Clears the point left from before, so that the agent stands still until the routine picks
    // anew.
    _destination.reset();
    _wandering = StartRoutine(Wander());
}

void AiMoveInputController::OnDisable() {
    IAgentMoveInput::OnDisable();
    _wandering.Stop();
}

Routine AiMoveInputController::Wander() {
    // ChooseDestination dereferences the area, which Start looks up. If none was registered by
    // then, this wait does not end and the agent stays put.
    co_await Wait::Until([this] { return bool{_areaController}; });
    while (true) {
        _destination = ChooseDestination();
        co_await Wait::Seconds(Random::Shared().Range(_aiSettings->DirectionChangeTime));
    }
}

// It stops at its point, so that it never strays out of its area into another's.
void AiMoveInputController::Update() {
    constexpr float ArrivalDistance = 0.3f;
    if (_destination && Ground::Distance(_agent->GetPosition(), *_destination) > ArrivalDistance)
        _movement->Move(Ground::Direction(_agent->GetPosition(), *_destination));
    else
        _movement->Stop();
}

std::optional<Vec3> AiMoveInputController::ChooseDestination() const {
    // With an idle chance of 0.2, about one choice in five is to stand still until the next.
    if (Random::Shared().Value() <= _aiSettings->IdleChance)
        return {};
    const Bounds box = _areaController->AiBoundsCollider->GetBounds();
    const float x = Random::Shared().Range(box.min.x, box.max.x);
    const float z = Random::Shared().Range(box.min.z, box.max.z);
    return Vec3{x, 0, z};
}

} // namespace Game::WallSmash
