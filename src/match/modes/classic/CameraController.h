#pragma once

#include "core/Prelude.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace Game {
class AgentManager;
class IBallManager;
} // namespace Game

namespace Game::Classic {

/// Has the virtual camera beside it follow the player, and lean a little towards the ball.
class CameraController final : public Component {
public:
    void Awake() override;
    void Start() override { _target->SetPosition(GetGoal()); }
    void Update() override;

private:
    Vec3 GetGoal() const;

    Inject<AgentManager> _agentManager{this};
    Inject<IBallManager> _ballManager{this};

    Ref<VirtualCamera> _virtualCamera;
    /// Per real second.
    float _smoothing = 5;
    /// How far from the player towards the ball, from 0 to 1.
    float _followIntensity = 0.25f;

    Ref<Node> _target;

    DESCRIBE(CameraController, (Component), _virtualCamera, _smoothing, _followIntensity)
};

} // namespace Game::Classic
