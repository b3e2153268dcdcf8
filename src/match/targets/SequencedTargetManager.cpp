/*
 * Steps a stored index round the agents, beginning at 0, until it meets an active one.
 */
#include "match/targets/SequencedTargetManager.h"

namespace Game {

int SequencedTargetManager::GetNextTargetId(std::optional<int>) {
    const int count = _agentManager->GetAgentCount();
    // One full round at most, which ends with the previous target itself, so a sole active agent
    // is chosen again.
    for (int tried = 0; tried < count; ++tried) {
        _lastIndex = (_lastIndex + 1) % count;
        if (_agentManager->GetAgentById(_lastIndex).IsActive())
            return _lastIndex;
    }
    return AgentManager::Nobody;
}

} // namespace Game
