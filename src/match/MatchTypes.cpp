#include "match/MatchTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/modes/ModeData.h"
#include "match/serve/ServeData.h"

namespace Game {

void RegisterMatchTypes(TypeRegistry& types) {
    types.AddTable<ModeData>("data/progress/modes.json");
    types.AddSingle<ModeDatabase>("data/progress/mode_database.json");
    types.AddTable<ServeData>("data/combat/serves.json");
    types.AddSingle<ServeDatabase>("data/combat/serve_database.json");
}

} // namespace Game
