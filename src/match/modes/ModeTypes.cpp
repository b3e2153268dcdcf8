/*
 * Hands the type registry the components of both modes, plus the shared ones, in a single call.
 */
#include "match/modes/ModeTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/modes/classic/CameraController.h"
#include "match/modes/classic/GameContext.h"
#include "match/modes/classic/GameController.h"
#include "match/modes/classic/WallBounce.h"
#include "match/modes/deathmatch/CameraController.h"
#include "match/modes/deathmatch/GameContext.h"
#include "match/modes/deathmatch/GameController.h"
#include "match/modes/deathmatch/WallBounce.h"

namespace Game {

void RegisterModeTypes(TypeRegistry& types) {
    types.AddComponents<SmashPresenter>();

    // Both modes declare classes with the same four names, so the registered name carries the mode
    // in front. Without it, the two would clash as "GameController" and the like.
    types.AddComponent<Classic::CameraController>("ClassicCamera");
    types.AddComponent<Classic::GameContext>("ClassicContext");
    types.AddComponent<Classic::GameController>("ClassicController");
    types.AddComponent<Classic::WallBounce>("ClassicWallBounce");

    types.AddComponent<Deathmatch::CameraController>("DeathmatchCamera");
    types.AddComponent<Deathmatch::GameContext>("DeathmatchContext");
    types.AddComponent<Deathmatch::GameController>("DeathmatchController");
    types.AddComponent<Deathmatch::WallBounce>("DeathmatchWallBounce");
}

} // namespace Game
