#pragma once

#include "match/arena/BaseWallBounce.h"

namespace Game {
class ArenaManager;
}

namespace Game::Classic {

/// Keeps a ball between the four walls of the court.
class WallBounce final : public BaseWallBounce {
    void KeepInside(BallController& ball) override;

    Inject<ArenaManager> _arenaManager{this};

    DESCRIBE(WallBounce, (BaseWallBounce))
};

} // namespace Game::Classic
