#pragma once

#include "combat/passives/PassiveData.h"
#include "combat/stats/StatModifier.h"
#include "core/Prelude.h"
#include "core/audio/AudioData.h"
#include "core/feedback/VfxController.h"

namespace Combat {

struct AbilityChargeEffectData : EffectData {
    /// Of the full meter.
    float ChargePercentage = 0;
    VfxTemplate ChargeVfx;
    const AudioData* ChargeSfx = nullptr;

    Owned<EffectObserver> GetObserver() const override;
    std::string OnDescription(std::string text) const override;

    DESCRIBE(AbilityChargeEffectData, (EffectData), ChargePercentage, ChargeVfx, ChargeSfx)
};

struct HealEffectData : EffectData {
    float MaxHpPercentage = 0;
    VfxTemplate HealVfx;
    const AudioData* HealSfx = nullptr;

    Owned<EffectObserver> GetObserver() const override;
    std::string OnDescription(std::string text) const override;

    DESCRIBE(HealEffectData, (EffectData), MaxHpPercentage, HealVfx, HealSfx)
};

/// Modifiers that stay on for as long as the conditions hold. It takes no notice of `Chance`.
struct StatEffectData : EffectData {
    std::vector<SharedStatModifier> StatModifiers;
    /// Shown for as long as they are on.
    VfxTemplate StatVfx;
    const AudioData* StatSfx = nullptr;

    Owned<EffectObserver> GetObserver() const override;
    std::string OnDescription(std::string text) const override;

    DESCRIBE(StatEffectData, (EffectData), StatModifiers, StatVfx, StatSfx)
};

} // namespace Combat
