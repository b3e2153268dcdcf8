#pragma once

#include "engine/render/cameras/VirtualCamera.h"
#include "match/agents/AgentWatcher.h"

namespace Game {

/// Looks over the player's shoulder for as long as the player serves.
class ServeCameraController final : public AgentWatcher<Component> {
private:
    void OnAgentsCreated() override;
    void TakeOver();

    Ref<VirtualCamera> _camera;

    DESCRIBE(ServeCameraController, (Component), _camera)
};

} // namespace Game
