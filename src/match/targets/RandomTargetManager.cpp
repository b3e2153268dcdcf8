/*
 * Draws target ids from the back of a shuffled list, skips inactive agents and refills the list
 * when it runs out.
 */
#include "match/targets/RandomTargetManager.h"

#include <numeric>

namespace Game {

int RandomTargetManager::GetNextTargetId(std::optional<int>) {
    // Without this check the loop below would never end once nobody is active.
    if (std::ranges::none_of(_agentManager->GetAgents(), [](const auto& agent) { return agent->IsActive(); }))
        return AgentManager::Nobody;

    int id = 0;
    do {
        if (_agentOrder.empty())
            Refill({});
        id = _agentOrder.back();
        _agentOrder.pop_back();
    } while (!_agentManager->GetAgentById(id).IsActive());

    // Refilled now rather than at the next call, because the id just drawn is still known here.
    if (_agentOrder.empty())
        Refill(id);
    return id;
}

// Shuffles the ids from 0 up, then swaps the last one drawn to the front, where it is drawn last:
// {2, 0, 1} after 1 becomes {1, 0, 2} and yields 2, 0, 1.
void RandomTargetManager::Refill(std::optional<int> lastId) {
    _agentOrder.resize(_agentManager->GetAgents().size());
    std::iota(_agentOrder.begin(), _agentOrder.end(), 0);
    for (int i = _agentManager->GetAgentCount() - 1; i > 0; --i)
        std::iter_swap(_agentOrder.begin() + i, _agentOrder.begin() + Random::Shared().Next(i + 1));
    if (lastId)
        std::iter_swap(_agentOrder.begin(), std::ranges::find(_agentOrder, *lastId));
}

} // namespace Game
