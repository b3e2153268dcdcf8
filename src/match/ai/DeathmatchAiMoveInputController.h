#pragma once

#include "engine/physics/movement/PathWalker.h"
#include "match/ai/AiSettingsData.h"
#include "match/arena/ArenaController.h"
#include "match/input/IAgentMoveInput.h"

namespace Game {

/// The computer's footwork in a deathmatch: it trails an unseen marker that roams the ring round its centrepiece.
class DeathmatchAiMoveInputController final : public IAgentMoveInput {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine Roam();
    Vec3 GetRandomPosition() const;
    void RecallMarker() { _target->Teleport(_agent->GetPosition()); }

    Inject<const AgentSettingsData> _agentSettings{this};
    Inject<const AiSettingsData> _aiSettings{this};
    Inject<ArenaController> _arena{this};
    Inject<PathObstacle> _centrepiece{this};
    Prefab<PathWalker> _targetTemplate;

    Ref<PathWalker> _target;
    RoutineHandle _roaming;

    DESCRIBE(DeathmatchAiMoveInputController, (IAgentMoveInput), _targetTemplate)
};

} // namespace Game
