/*
 * Decides at the start whether the court gets an element, then passes each agent's respawn on to
 * the element's parts.
 */
#include "match/arena/elements/ArenaElementManager.h"

#include "app/configs/GameConfigs.h"
#include "match/agents/AgentManager.h"
#include "match/agents/AgentMovementController.h"
#include "match/arena/elements/IRespawnCallback.h"
#include "progression/road/RewardPathUnlockInfo.h"

namespace Game {

void ArenaElementManager::Start() {
    Place(_testOverride ? _testOverride : Roll());
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        const auto movement = agent->GetNode().GetComponent<AgentMovementController>();
        movement->OnRespawn.Subscribe(this, &ArenaElementManager::ResetElement);
    }
}

void ArenaElementManager::Place(const Template* element) {
    if (_element)
        _element->Destroy();
    _element = element ? element->Instantiate(&GetNode()) : nullptr;
}

const Template* ArenaElementManager::Roll() const {
    if (!_gameConfigs->GetSettings().arenaElementEnabled)
        return nullptr;
    const float chance = _database->GetChanceAt(_rewardPathUnlockInfo->GetLastTourUnlocked());
    // With a chance of 0.3, a roll of 0.25 places an element and a roll of 0.3 does not. A tour
    // that has no unlock entry has a chance of 0.
    return Random::Shared().Value() < chance ? Random::Shared().Pick(_database->Elements) : nullptr;
}

void ArenaElementManager::ResetElement() const {
    if (!_element)
        return;
    // Inactive parts are included because a destroyed WallBlocker has switched its own node off
    // and needs this call to return.
    for (const Ref<IRespawnCallback>& part : _element->GetComponentsInChildren<IRespawnCallback>(Inactive::Include))
        part->OnRespawn();
}

} // namespace Game
