#pragma once

#include "engine/Prelude.h"

namespace Game {

/// Marks where a ball appears for that team.
class BallSpawnPoint final : public Component {
public:
    int TeamId = 0;

    DESCRIBE(BallSpawnPoint, (Component), TeamId)
};

} // namespace Game
