#include "match/MatchTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/agents/AgentTypes.h"
#include "match/balls/BallTypes.h"
#include "match/modes/ModeData.h"
#include "match/serve/ServeData.h"

namespace Game {

void RegisterMatchTypes(TypeRegistry& types) {
    RegisterAgentTypes(types);
    RegisterBallTypes(types);
    types.AddTable<ModeData>("data/progress/modes.json");
    types.AddSingle<ModeDatabase>("data/progress/mode_database.json");
    types.AddTable<ServeData>("data/combat/serves.json");
    types.AddSingle<ServeDatabase>("data/combat/serve_database.json");
}

} // namespace Game
