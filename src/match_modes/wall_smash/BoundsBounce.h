#pragma once

#include "engine/physics/colliders/Collider.h"
#include "match/arena/BaseWallBounce.h"

namespace Game::WallSmash {

/// Keeps a ball inside its agent's area, as if that were walled in, from the serve until the ball ends.
class BoundsBounce final : public BaseWallBounce {
public:
    void SetBounds(const Engine::Bounds& bounds) { _bounds = bounds; }
    const std::optional<Engine::Bounds>& GetBounds() const { return _bounds; }

    void Awake() override;

private:
    void KeepInside(BallController& ball) override;

    std::optional<Engine::Bounds> _bounds;

    DESCRIBE(BoundsBounce, (BaseWallBounce))
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::BoundsBounce;
} // namespace Game::DailyWallSmash
