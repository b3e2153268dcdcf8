/*
 * Ties the tour and mode types to their JSON files, with a table for the entries and a single
 * asset for the database of each kind.
 */
#include "world/WorldTypes.h"

#include "combat/gear/GearData.h"
#include "engine/assets/TypeRegistry.h"
#include "world/modes/ModeData.h"
#include "world/tours/TourData.h"

namespace World {

void RegisterWorldTypes(TypeRegistry& types) {
    types.AddTable<Main::TourData>("data/progress/tours.json");
    types.AddSingle<Main::TourDatabase>("data/progress/tour_database.json");
    types.AddTable<Game::ModeData>("data/progress/modes.json");
    types.AddSingle<Game::ModeDatabase>("data/progress/mode_database.json");
}

} // namespace World
