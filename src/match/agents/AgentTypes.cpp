#include "match/agents/AgentTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/agents/AgentManager.h"
#include "match/agents/AgentMovementController.h"
#include "match/agents/AgentSpawnPoint.h"
#include "match/agents/AgentSwingSphereCollider.h"
#include "match/agents/views/RagdollCharacter.h"
#include "match/ai/AiSettingsData.h"
#include "match/input/JoystickInputController.h"
#include "match/input/PlayerInputData.h"
#include "match/serve/AgentServeController.h"

namespace Game {

void RegisterAgentTypes(TypeRegistry& types) {
    types.AddTable<AgentSettingsData>("data/match/agent_settings.json");
    types.AddTable<AiSettingsData>("data/match/ai_settings.json");
    types.AddTable<ServeSettingsData>("data/match/serve_settings.json");
    types.AddSingle<PlayerInputData>("data/match/player_input.json");

    types.AddComponents<AgentController, AgentManager, AgentMovementController, AgentSpawnPoint,
                        AgentSwingSphereCollider>();
    types.AddComponents<AgentWeaponViewController, RagdollCharacter>();
    types.AddComponents<JoystickInputController>();
    types.AddComponents<AgentServeController>();
}

} // namespace Game
