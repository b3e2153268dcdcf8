#pragma once

#include "combat/abilities/AbilityData.h"
#include "combat/stats/StatData.h"
#include "engine/animation/Curve.h"

namespace Combat {

/// Swaps an ability's template for a variant in one kind of match.
struct AbilityControllerData {
    const Combat::AbilityData* AbilityData = nullptr;
    const Template* AbilityController = nullptr;

    DESCRIBE(AbilityControllerData, (), AbilityData, AbilityController)
};

/// How abilities charge in one kind of match. The meter runs from 0 to 1.
struct AbilitySettingsData : Asset {
    /// What one contact adds, at a curve weight of 0 and of 1.
    FloatRange ChargeAmount;
    /// A contact's weight by the ball's normalized distance.
    Curve ChargeCurve;
    float SmashDepleteAmount = 0;
    float HitDepleteAmount = 0;
    /// Seconds to wait at the end of the ability's sequence.
    float HitCooldown = 0;
    const StatData* AbilityChargeMultiplierStat = nullptr;
    std::vector<AbilityControllerData> controllerOverrides;
    bool PlayerOnlySlowMotionEnabled = false;
    /// The weight of hitting a ball that was after somebody else.
    float GreyBallChargeMultiplier = 0.5f;

    const Template* GetController(const AbilityData* ability) const {
        const auto variant = std::ranges::find(controllerOverrides, ability, &AbilityControllerData::AbilityData);
        return variant == controllerOverrides.end() ? ability->AbilityTemplate : variant->AbilityController;
    }

    DESCRIBE(AbilitySettingsData, (Asset), ChargeAmount, ChargeCurve, SmashDepleteAmount, HitDepleteAmount, HitCooldown,
             AbilityChargeMultiplierStat, controllerOverrides, PlayerOnlySlowMotionEnabled, GreyBallChargeMultiplier)
};

} // namespace Combat
