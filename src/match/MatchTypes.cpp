/*
 * Registers the types of a match by passing one registry to the function of each area, so that the
 * caller needs a single call and does not have to know the areas.
 */
#include "match/MatchTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/abilities/AbilityTypes.h"
#include "match/agents/AgentTypes.h"
#include "match/ai/AiTypes.h"
#include "match/arena/ArenaTypes.h"
#include "match/balls/BallTypes.h"
#include "match/input/InputTypes.h"
#include "match/modes/ModeTypes.h"
#include "match/modes/wall_smash/WallSmashTypes.h"
#include "match/passives/PassiveTypes.h"
#include "match/pickups/PickUpTypes.h"
#include "match/serve/ServeTypes.h"
#include "match/tracking/TrackingTypes.h"

namespace Game {

// An area's types reach the registry through its own function, so a new area needs both its header
// and its call added here.
void RegisterMatchTypes(TypeRegistry& types) {
    RegisterAgentTypes(types);
    RegisterInputTypes(types);
    RegisterAiTypes(types);
    RegisterTrackingTypes(types);
    RegisterAbilityTypes(types);
    RegisterPassiveTypes(types);
    RegisterBallTypes(types);
    RegisterPickUpTypes(types);
    RegisterArenaTypes(types);
    RegisterModeTypes(types);
    RegisterWallSmashTypes(types);
    RegisterServeTypes(types);
}

} // namespace Game
