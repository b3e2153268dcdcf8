#pragma once

#include "core/Prelude.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace Game {
class AgentManager;
class IBallManager;
} // namespace Game

namespace Game::Deathmatch {

/// Has the virtual camera beside it keep the player and the ball in the picture.
class CameraController final : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Inject<AgentManager> _agentManager{this};
    Inject<IBallManager> _ballManager{this};

    Ref<VirtualCamera> _virtualCamera;
    Ref<TargetGroup> _targetGroup;

    DESCRIBE(CameraController, (Component), _virtualCamera, _targetGroup)
};

} // namespace Game::Deathmatch
