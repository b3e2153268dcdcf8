/*
 * Registers the ball settings with their data file, then the components in three groups: the ball
 * with its manager and spawn point, the movements, and the views.
 */
#include "match/balls/BallTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/balls/BallController.h"
#include "match/balls/BallManager.h"
#include "match/balls/BallSpawnPoint.h"
#include "match/balls/movement/ForwardMovement.h"
#include "match/balls/movement/GravityMovement.h"
#include "match/balls/movement/SeekTargetMovement.h"
#include "match/balls/views/BallEdgeController.h"
#include "match/balls/views/BallLineViewController.h"
#include "match/balls/views/BallViewController.h"

namespace Game {

void RegisterBallTypes(TypeRegistry& types) {
    types.AddTable<BallSettingsData>("data/match/ball_settings.json");

    types.AddComponents<BallController, BallManager, BallSpawnPoint>();
    // IMovement, the base of the forward and the seeking movement, is not registered itself.
    types.AddComponents<ForwardMovement, GravityMovement, SeekTargetMovement>();
    types.AddComponents<BallViewController, BallLineViewController, BallEdgeController>();
}

} // namespace Game
