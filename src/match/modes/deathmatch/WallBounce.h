#pragma once

#include "match/arena/BaseWallBounce.h"

namespace Game {
class ArenaController;
}

namespace Game::Deathmatch {

/// Keeps a ball inside the ring.
class WallBounce final : public BaseWallBounce {
    void KeepInside(BallController& ball) override;

    Inject<ArenaController> _arena{this};

    DESCRIBE(WallBounce, (BaseWallBounce))
};

} // namespace Game::Deathmatch
