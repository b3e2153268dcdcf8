/*
 * Counts the firings of the current player's ability and writes the total, with the ability's id,
 * into analytics parameters on request.
 */
#include "match/abilities/PlayerAbilityCounter.h"

#include "combat/abilities/AbilityData.h"
#include "match/agents/IAgentAbility.h"

namespace Combat {

void PlayerAbilityCounter::AddToParameters(VornGames::Framework::Analytics::Parameters& destination) const {
    if (const AbilityData* ability = _agentManager->Current->AgentInfo.AbilityData)
        destination.Set(Key, Json{{"name", ability->Id}, {"count", _count}});
}

void PlayerAbilityCounter::OnAgentsCreated() {
    // Raised before the sequence starts, so an abandoned firing counts too.
    GetPlayerComponent<Game::IAgentAbility>().OnTriggered.Subscribe(this, [this] { ++_count; });
}

} // namespace Combat
