/*
 * Makes the arena's components known to the type registry, along with two databases that are each
 * tied to a JSON file.
 */
#include "match/arena/ArenaTypes.h"

#include "core/audio/AudioData.h"
#include "engine/assets/TypeRegistry.h"
#include "match/arena/ArenaController.h"
#include "match/arena/ArenaManager.h"
#include "match/arena/ArenaTheme.h"
#include "match/arena/EnvironmentViewController.h"
#include "match/arena/WallBumper.h"
#include "match/arena/elements/ArenaElementManager.h"
#include "match/arena/elements/HorizontalMovement.h"
#include "match/arena/elements/VerticalMovement.h"
#include "match/arena/elements/WallBlocker.h"

namespace Game {

void RegisterArenaTypes(TypeRegistry& types) {
    types.AddComponents<ArenaController, ArenaManager, ArenaTheme, EnvironmentViewController, WallBumper>();
    // ArenaManager picks a layout from this one when it does not keep the scene's own.
    types.AddSingle<ArenaDatabase>("data/match/arena_database.json");

    types.AddComponents<ArenaElementManager, HorizontalMovement, VerticalMovement, WallBlocker>();
    // ArenaElementManager takes both the chance and the element itself from this one.
    types.AddSingle<ArenaElementDatabase>("data/match/arena_element_database.json");
}

} // namespace Game
