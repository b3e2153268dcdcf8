#pragma once

#include "match/agents/AgentManager.h"
#include "match/balls/ITargetManager.h"

namespace Game {

/// Goes round the agents in their order, past those who are down.
class SequencedTargetManager final : public Object, public ITargetManager {
public:
    int GetNextTargetId(std::optional<int> currentTargetId = {}) override;

private:
    Inject<AgentManager> _agentManager{this};
    int _lastIndex = -1;
};

} // namespace Game
