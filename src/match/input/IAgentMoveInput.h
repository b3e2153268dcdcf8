#pragma once

#include "match/agents/AgentMovementController.h"
#include "match/input/AgentInput.h"

namespace Game {

/// The control that steers an agent, which stands still while this is off.
class IAgentMoveInput : public AgentInput {
public:
    /// An override has to call this.
    void OnDisable() override { _movement->Stop(); }

protected:
    Ref<AgentMovementController> _movement;

    DESCRIBE(IAgentMoveInput, (AgentInput), _movement)
};

} // namespace Game
