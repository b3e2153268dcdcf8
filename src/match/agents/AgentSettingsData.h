#pragma once

#include "combat/stats/StatData.h"
#include "engine/animation/Curve.h"
#include "match/ShotType.h"

namespace Game {

/// How all agents of a match move and swing. A *normalized distance* is 0 at the inner edge of the swing ring and 1 at
/// its outer edge.
struct AgentSettingsData : Asset {
    bool DamageNumberEnabled = false;
    float MovementSpeed = 0;
    /// How quickly the velocity follows the stick, per second.
    float GroundFriction = 0;
    /// Seconds without control after being hit by a ball.
    float InputCooldownOnHit = 0;
    /// Seconds between swings.
    float ShootCooldown = 0;

    /// The swing ring at a model scale of 1, and the scales that it follows.
    FloatRange RadiusRange;
    FloatRange MinMaxRangeScale;
    /// Measures to the near edge of a ball, not to its centre.
    bool UseBallEdges = false;

    // The normalized distances at which the bands end. Good and perfect may lie in either order.
    float lateDistance = 0;
    float perfectDistance = 0;
    float goodDistance = 0;
    /// From a swing's normalized distance to its share of the ball's speed gain.
    Curve NormalizedHitForceCurve;

    const Combat::StatData* MaxHpStat = nullptr;
    const Combat::StatData* MovementSpeedMultiplierStat = nullptr;
    const Combat::StatData* ShootCooldownMultiplierStat = nullptr;
    /// The share of full health that counts as low.
    float LowHealth = 0.2f;

    ShotType GetShotType(float normalizedDistance) const;
    /// The normalized distances that safely give that shot.
    FloatRange GetNormalizedRangeByShotType(ShotType shotType) const;

    DESCRIBE(AgentSettingsData, (Asset), DamageNumberEnabled, MovementSpeed, GroundFriction, InputCooldownOnHit,
             ShootCooldown, RadiusRange, MinMaxRangeScale, UseBallEdges, lateDistance, perfectDistance, goodDistance,
             NormalizedHitForceCurve, MaxHpStat, MovementSpeedMultiplierStat, ShootCooldownMultiplierStat, LowHealth)
};

} // namespace Game
