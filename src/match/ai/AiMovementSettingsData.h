#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Curve.h"

namespace Game {

/// How the computer runs in a duel.
struct AiMovementSettingsData : Asset {
    /// By skill, the least and the most seconds for which it stands still after a swing.
    std::array<Curve, 2> shootCooldownCurve{Curve::Linear(0, 0, 1, 1), Curve::Constant(1)};
    /// Farther from the ball than this it runs to cut the ball off, and nearer straight at it.
    float MinDistanceForSeekingBall = 6;
    /// Radians a frame.
    float RotationLerpSmooth = 0;
    /// How far up or down the court it will go to cut a ball off.
    float MaxZDeltaInterception = 0.5f;

    DESCRIBE(AiMovementSettingsData, (Asset), shootCooldownCurve, MinDistanceForSeekingBall, RotationLerpSmooth,
             MaxZDeltaInterception)
};

} // namespace Game
