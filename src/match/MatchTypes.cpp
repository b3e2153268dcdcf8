#include "match/MatchTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/agents/AgentTypes.h"
#include "match/arena/ArenaTypes.h"
#include "match/balls/BallTypes.h"
#include "match/modes/ModeData.h"
#include "match/modes/ModeTypes.h"
#include "match/serve/ServeTypes.h"

namespace Game {

void RegisterMatchTypes(TypeRegistry& types) {
    RegisterAgentTypes(types);
    RegisterBallTypes(types);
    RegisterArenaTypes(types);
    RegisterModeTypes(types);
    types.AddTable<ModeData>("data/progress/modes.json");
    types.AddSingle<ModeDatabase>("data/progress/mode_database.json");
    RegisterServeTypes(types);
}

} // namespace Game
