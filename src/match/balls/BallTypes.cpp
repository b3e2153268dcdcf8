#include "match/balls/BallTypes.h"

#include "core/audio/AudioData.h"
#include "engine/assets/TypeRegistry.h"
#include "match/balls/BallManager.h"
#include "match/balls/BallSpawnPoint.h"
#include "match/balls/movement/ForwardMovement.h"
#include "match/balls/movement/GravityMovement.h"
#include "match/balls/movement/SeekTargetMovement.h"
#include "match/balls/views/BallEdgeController.h"

namespace Game {

void RegisterBallTypes(TypeRegistry& types) {
    types.AddTable<BallSettingsData>("data/match/ball_settings.json");

    types.AddComponents<BallController, BallManager, BallSpawnPoint>();
    types.AddComponents<ForwardMovement, GravityMovement, SeekTargetMovement>();
    types.AddComponents<BallEdgeController>();
}

} // namespace Game
