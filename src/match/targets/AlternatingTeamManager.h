#pragma once

#include "match/agents/AgentManager.h"
#include "match/balls/ITargetManager.h"

namespace Game {

/// Sends the ball to anybody on the next team. Teams have to be numbered from 0.
class AlternatingTeamManager final : public Object, public ITargetManager {
public:
    int GetNextTargetId(std::optional<int> currentTargetId = {}) override;

private:
    Inject<AgentManager> _agentManager{this};
};

} // namespace Game
