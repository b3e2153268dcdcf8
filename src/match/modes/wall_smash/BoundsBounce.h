#pragma once

#include "engine/physics/colliders/Collider.h"
#include "match/arena/BaseWallBounce.h"

namespace Game::WallSmash {

class AreaController;

/// Keeps a ball inside its agent's area, as if that were walled in, from the serve until the ball ends; and in front of
/// the area's standing walls, however it was moved, since an ability may carry a ball where no trigger sees it.
class BoundsBounce final : public BaseWallBounce {
public:
    void SetBounds(const Engine::Bounds& bounds) { _bounds = bounds; }
    /// Its box, and its walls.
    void SetArea(const AreaController& area);
    const std::optional<Engine::Bounds>& GetBounds() const { return _bounds; }

    void Awake() override;

private:
    void KeepInside(BallController& ball) override;
    void KeepOutOfWalls(BallController& ball) const;

    std::optional<Engine::Bounds> _bounds;
    Ref<const AreaController> _area;

    DESCRIBE(BoundsBounce, (BaseWallBounce))
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::BoundsBounce;
} // namespace Game::DailyWallSmash
