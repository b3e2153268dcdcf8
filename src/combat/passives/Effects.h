#pragma once

#include "combat/passives/PassiveData.h"
#include "combat/stats/StatModifier.h"

namespace Combat {

struct AbilityChargeEffectData : EffectData {
    /// Of the full meter.
    float ChargePercentage = 0;

    std::string OnDescription(std::string text) const override;

    DESCRIBE(AbilityChargeEffectData, (EffectData), ChargePercentage)
};

struct HealEffectData : EffectData {
    float MaxHpPercentage = 0;

    std::string OnDescription(std::string text) const override;

    DESCRIBE(HealEffectData, (EffectData), MaxHpPercentage)
};

/// Modifiers that stay on for as long as the conditions hold. It takes no notice of `Chance`.
struct StatEffectData : EffectData {
    std::vector<SharedStatModifier> StatModifiers;

    std::string OnDescription(std::string text) const override;

    DESCRIBE(StatEffectData, (EffectData), StatModifiers)
};

} // namespace Combat
