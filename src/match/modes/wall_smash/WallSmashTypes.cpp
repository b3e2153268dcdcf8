/*
 * Registers the settings table and the component types of both wall-smash modes with the type
 * registry, each component under a name of its own. Some of the types have no include here and
 * arrive through the other headers, so dropping an include can break a line that seems unrelated
 * to it.
 */
#include "match/modes/wall_smash/WallSmashTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/modes/wall_smash/AiMoveInputController.h"
#include "match/modes/wall_smash/AreaViewController.h"
#include "match/modes/wall_smash/BoundsBounce.h"
#include "match/modes/wall_smash/DailyGameController.h"
#include "match/modes/wall_smash/GameContext.h"
#include "match/modes/wall_smash/GameController.h"
#include "match/modes/wall_smash/RaceProgressController.h"
#include "match/modes/wall_smash/SeekThenForwardController.h"
#include "match/modes/wall_smash/WallBrickController.h"
#include "match/modes/wall_smash/WallViewController.h"
#include "match/modes/wall_smash/chained/WallStack.h"

namespace Game {

void RegisterWallSmashTypes(TypeRegistry& types) {
    types.AddTable<WallSmash::WallSmashSettingsData>("data/match/wall_smash.json");

    types.AddComponent<WallSmash::AreaController>("WallSmashArea");
    types.AddComponent<WallSmash::AreaViewController>("WallSmashAreaView");
    types.AddComponent<WallSmash::WallController>("WallSmashWall");
    types.AddComponent<WallSmash::WallViewController>("WallSmashWallView");
    types.AddComponent<WallSmash::WallBrickController>("WallSmashBrick");
    types.AddComponent<WallSmash::BoundsBounce>("WallSmashBoundsBounce");
    types.AddComponent<WallSmash::SeekThenForwardController>("WallSmashSeekThenForward");
    types.AddComponent<WallSmash::AiMoveInputController>("WallSmashAiMoveInput");
    types.AddComponent<WallSmash::RaceProgressController>("WallSmashRaceProgress");
    // One context serves both modes; its _isDaily flag picks the debug page.
    types.AddComponent<WallSmash::GameContext>("WallSmashContext");
    types.AddComponent<WallSmash::GameController>("WallSmashController");
    // A different class from the race's GameController despite the shared short name, hence the
    // namespace and a separate registered name.
    types.AddComponent<DailyWallSmash::GameController>("DailyWallSmashController");
    types.AddComponent<DailyWallSmash::Wall>("ChainedWall");
    // The daily mode's two chained types are registered beside the plain wall, not in place of it.
    types.AddComponent<DailyWallSmash::WallStack>("ChainedWallStack");
}

} // namespace Game
