#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Curve.h"

namespace App {
class GameConfigs;
}

namespace Game {

/// How the player's finger moves and swings.
struct PlayerInputData : Asset {
    /// Shapes each axis of the joystick.
    Curve MoveCurve;
    /// The seconds for which a swing strikes whatever comes into the ring.
    float ShootTime = 0;
    /// Judges a ball by where it is seen, and not by where it is on the ground.
    bool UseScreenSpace = true;
    /// In pixels of a display that is 1080 wide: a frame's worth for a swing, the whole gesture for a serve.
    float MinSwipeMagnitude = 350;

    /// A remote setting; off without the remote settings.
    static bool IsSwipeEnabled(const App::GameConfigs* configs);
    /// Where a finger's movement, in pixels, aims the ball; nowhere if it is too short for a swipe, or swipes are off.
    std::optional<Vec3> GetSwipeDirection(Vec2 movement, const App::GameConfigs* configs) const;

    DESCRIBE(PlayerInputData, (Asset), MoveCurve, ShootTime, UseScreenSpace, MinSwipeMagnitude)
};

} // namespace Game
