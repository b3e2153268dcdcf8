#pragma once

#include "engine/physics/movement/CharacterMover.h"
#include "match/agents/AgentController.h"

namespace Game {

/// Runs an agent over the floor. It is enabled for as long as the agent is told to move.
class AgentMovementController final : public Component {
public:
    Event<> OnRespawn;

    /// Where it wants to go, and faces. Of any length.
    Vec3 Direction;
    Vec3 PrevSpawnPosition;
    Quat PrevSpawnRotation{1, 0, 0, 0};

    Vec3 GetVelocity() const { return _mover->velocity; }

    void Move(Vec3 direction);
    void Stop();
    /// Puts it there, on its feet.
    void Respawn(Vec3 position, Quat rotation);

    void Awake() override;
    void FixedUpdate() override;

private:
    void FaceStruckBall(const AgentDeflectSuccessInfo& info);

    Inject<const AgentSettingsData> _settings{this};
    Ref<AgentController> _agent;
    Ref<CharacterMover> _mover;

    DESCRIBE(AgentMovementController, (Component), _agent, _mover)
};

} // namespace Game
