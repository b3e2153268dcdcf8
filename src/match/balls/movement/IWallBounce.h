#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The component of a ball that keeps it inside the arena. Each mode has its own.
class IWallBounce {
public:
    virtual ~IWallBounce() = default;

    /// With the wall's normal.
    Event<Vec3> OnBounce;
};

} // namespace Game
