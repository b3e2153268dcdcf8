#pragma once

#include "match/ai/AiSettingsData.h"
#include "match/input/IAgentMoveInput.h"

namespace Game::WallSmash {

class AreaManager;
class AreaController;

/// The computer's footwork in a wall-smash race. Its ball always comes back to it, so it need not chase it: it
/// ambles to random points of its own area, and now and then stands still. It rests while hit, and during its
/// ability; a knock-out, a smash or the end of the match switch it off, and with it any rest.
class AiMoveInputController final : public IAgentMoveInput {
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Routine Wander();
    /// None to stand still.
    std::optional<Vec3> ChooseDestination() const;

    Inject<const AgentSettingsData> _agentSettings{this};
    Inject<const AiSettingsData> _aiSettings{this};
    Inject<AreaManager> _areaManager{this};

    Ref<AreaController> _areaController;
    RoutineHandle _wandering;
    std::optional<Vec3> _destination;

    DESCRIBE(AiMoveInputController, (IAgentMoveInput))
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::AiMoveInputController;
} // namespace Game::DailyWallSmash
