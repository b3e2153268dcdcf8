#pragma once

#include "core/Prelude.h"

namespace Game::WallSmash {

/// A piece of a fallen wall, which clears itself away a few seconds after it has come loose.
class WallBrickController final : public Component {
public:
    void OnEnable() override;

private:
    Routine RemoveLater();

    /// Seconds, least and most.
    FloatRange _delayBeforeRemoval{2.5f, 3.5f};

    DESCRIBE(WallBrickController, (Component), _delayBeforeRemoval)
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::WallBrickController;
} // namespace Game::DailyWallSmash
