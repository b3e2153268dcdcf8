#pragma once

#include "engine/physics/colliders/Collider.h"
#include "match/balls/BallController.h"
#include "match/balls/movement/IWallBounce.h"

namespace Game {

/// Keeps a ball inside an arena, whose shape is the subclass's to know.
class BaseWallBounce : public Component, public IWallBounce {
public:
    /// After the ball has flown, so that it is never drawn beyond a wall.
    void LateUpdate() override;

protected:
    /// Bounces the ball off each wall that it has passed, and puts it back inside.
    virtual void KeepInside(BallController& ball) = 0;
    /// Turns the ball and speeds it up, unless it is on its way in already. `normal` points into the arena.
    void Bounce(Vec3 normal);

private:
    void PlayTouchedBumper();

    Inject<const BallSettingsData> _settings{this};

    Ref<BallController> _ball;
    /// The speed that a bounce adds.
    float _wallImpulse = 0;
    /// Every collider on these belongs to a `WallBumper`.
    LayerMask _layerMasks;

    DESCRIBE(BaseWallBounce, (Component), _ball, _wallImpulse, _layerMasks)
};

} // namespace Game
