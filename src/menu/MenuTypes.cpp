#include "menu/MenuTypes.h"

#include "combat/gear/GearData.h"
#include "engine/assets/TypeRegistry.h"
#include "menu/leagues/LeagueData.h"
#include "menu/tours/TourData.h"

namespace Main {

void RegisterMenuTypes(TypeRegistry& types) {
    types.AddSingle<LeagueData>("data/progress/leagues.json");
    types.AddTable<TourData>("data/progress/tours.json");
    types.AddSingle<TourDatabase>("data/progress/tour_database.json");
}

} // namespace Main
