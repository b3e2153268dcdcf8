#pragma once

#include "combat/stats/StatData.h"

namespace Game {

/// How the balls of a match gain speed and strength.
struct BallSettingsData : Asset {
    float MaxSpeed = 0;
    /// The speed that a return adds, from the weakest swing to the strongest.
    FloatRange HitForce;
    /// The same for a *grey* hit: one by an agent whose team the ball was not after.
    FloatRange HitForceWhenGray;
    /// What a good shot adds to the attack, besides the hitter's own.
    float AtkIncrement = 1;
    float AtkIncrementWhenGray = 1;
    /// The shares of the ball's attack that a late swing, and a poor answer to a perfect shot, cost the swinger.
    float DamageMultiplierWhenLate = 0;
    float PerfectDamageMultiplier = 0;

    const Combat::StatData* AtkStat = nullptr;
    const Combat::StatData* SpeedStat = nullptr;
    const Combat::StatData* SpeedMultiplierStat = nullptr;
    const Combat::StatData* SeekMultiplierStat = nullptr;
    /// The stats that each agent builds up on the ball for itself. All others are shared.
    std::vector<const Combat::StatData*> ownedStats;

    bool IsOwnedStat(const Combat::StatData* stat) const {
        return std::ranges::find(ownedStats, stat) != ownedStats.end();
    }

    DESCRIBE(BallSettingsData, (Asset), MaxSpeed, HitForce, HitForceWhenGray, AtkIncrement, AtkIncrementWhenGray,
             DamageMultiplierWhenLate, PerfectDamageMultiplier, AtkStat, SpeedStat, SpeedMultiplierStat,
             SeekMultiplierStat, ownedStats)
};

} // namespace Game
