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
#include "match/ai/AiShootInputController.h"
#include "match/ai/ClassicAiMoveInputController.h"
#include "match/ai/DeathmatchAiMoveInputController.h"
#include "match/input/JoystickInputController.h"
#include "match/input/PlayerMoveInputController.h"
#include "match/input/PlayerShootInputController.h"
#include "match/tracking/DebugAgentOptions.h"

namespace Game {

void RegisterAgentTypes(TypeRegistry& types) {
    types.AddTable<AgentSettingsData>("data/match/agent_settings.json");
    types.AddTable<AiSettingsData>("data/match/ai_settings.json");
    types.AddTable<AiMovementSettingsData>("data/match/ai_movement.json");
    types.AddSingle<PlayerInputData>("data/match/player_input.json");

    types.AddComponents<AgentController, AgentManager, AgentMovementController, AgentSpawnPoint,
                        AgentSwingSphereCollider>();
    types.AddComponents<AgentViewController, AgentTargetViewController, RagdollCharacter>();
    types.AddComponents<PlayerViewController, PlayerRangeViewController, DebugAgentOptions>();
    types.AddComponents<JoystickInputController, PlayerMoveInputController, PlayerShootInputController>();
    types.AddComponents<AiShootInputController, ClassicAiMoveInputController, DeathmatchAiMoveInputController>();
}

} // namespace Game
