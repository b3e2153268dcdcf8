/*
 * Picks a random agent of the team after the current target's, or of a random team when there is
 * no target yet.
 */
#include "match/targets/AlternatingTeamManager.h"

namespace Game {

int AlternatingTeamManager::GetNextTargetId(std::optional<int> currentTargetId) {
    const int teamCount = _agentManager->GetTeamCount();
    // With 3 teams, a target on team 2 leads to (2 + 1) % 3 = 0.
    const int teamId = currentTargetId ? (_agentManager->GetTeamIdByAgentId(*currentTargetId) + 1) % teamCount
                                       : Random::Shared().Next(teamCount);
    return _agentManager->GetRandomAgentIdInTeam(teamId);
}

} // namespace Game
