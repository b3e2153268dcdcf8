/*
 * Makes the agents' settings table and component types known to the type registry in a single
 * call.
 */
#include "match/agents/AgentTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/agents/AgentController.h"
#include "match/agents/AgentManager.h"
#include "match/agents/AgentMovementController.h"
#include "match/agents/AgentSpawnPoint.h"
#include "match/agents/AgentSwingSphereCollider.h"
#include "match/agents/player/PlayerRangeViewController.h"
#include "match/agents/player/PlayerViewController.h"
#include "match/agents/views/AgentTargetViewController.h"
#include "match/agents/views/AgentViewController.h"
#include "match/agents/views/RagdollCharacter.h"

namespace Game {

void RegisterAgentTypes(TypeRegistry& types) {
    types.AddTable<AgentSettingsData>("data/match/agent_settings.json");

    // Concrete components are listed here. `IAgentAbility` and `AgentWatcher` are not, as both
    // have pure virtual methods and cannot be created by themselves; the classes built on them
    // need registering instead.
    types.AddComponents<AgentController, AgentManager, AgentMovementController, AgentSpawnPoint,
                        AgentSwingSphereCollider>();
    types.AddComponents<AgentViewController, AgentTargetViewController, RagdollCharacter>();
    types.AddComponents<PlayerViewController, PlayerRangeViewController>();
}

} // namespace Game
