#pragma once

#include "match/agents/AgentController.h"
#include "match/balls/IBallManager.h"

namespace Game {

/// Rings the feet of the agent whom the ball is after.
class AgentTargetViewController final : public Component {
public:
    void Update() override {
        const BallController* ball = _ballManager->GetFirstActiveBall();
        _targetCircle->SetActive(ball && _agent->IsActive() && ball->TargetAgentId == _agent->GetId());
    }

private:
    Inject<IBallManager> _ballManager{this};
    Ref<AgentController> _agent;
    Ref<Node> _targetCircle;

    DESCRIBE(AgentTargetViewController, (Component), _agent, _targetCircle)
};

} // namespace Game
