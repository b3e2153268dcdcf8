#pragma once

#include "match/agents/AgentManager.h"
#include "match/balls/ITargetManager.h"

namespace Game {

/// Goes through the agents in shuffled rounds, past those who are down. Whoever ends a round also ends the next, and so
/// is not chosen twice in a row.
class RandomTargetManager final : public Object, public ITargetManager {
public:
    int GetNextTargetId(std::optional<int> currentTargetId = {}) override;

private:
    void Refill(std::optional<int> lastId);

    Inject<AgentManager> _agentManager{this};
    /// Taken from the back.
    std::vector<int> _agentOrder;
};

} // namespace Game
