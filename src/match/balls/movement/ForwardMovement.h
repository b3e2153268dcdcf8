#pragma once

#include "match/balls/movement/IMovement.h"

namespace Game {

/// Flies a ball straight ahead.
class ForwardMovement final : public IMovement {
public:
    void Update() override { Fly(); }

    DESCRIBE(ForwardMovement, (IMovement))
};

} // namespace Game
