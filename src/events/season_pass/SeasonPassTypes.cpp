#include "events/season_pass/SeasonPassTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "events/season_pass/SeasonPassData.h"
#include "events/season_pass/SeasonPassEventConfig.h"

namespace Events::SeasonPass {

void RegisterSeasonPassTypes(TypeRegistry& types) {
    types.AddSingle<SeasonPassDatabase>("data/events/season_pass/database.json");
    types.AddKind<Content::LiveOps::EventConfig, SeasonPassEventConfig>("SeasonPassEventConfig");
}

} // namespace Events::SeasonPass
