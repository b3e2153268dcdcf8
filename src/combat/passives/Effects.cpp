/*
 * Each effect puts its own numbers, as percentages, into the description text.
 */
#include "combat/passives/Effects.h"

namespace Combat {

std::string AbilityChargeEffectData::OnDescription(std::string text) const {
    return ReplaceToken(std::move(text), "[ABILITY CHARGE]", FormatPercent(ChargePercentage));
}

std::string HealEffectData::OnDescription(std::string text) const {
    return ReplaceToken(std::move(text), "[HEAL]", FormatPercent(MaxHpPercentage));
}

std::string StatEffectData::OnDescription(std::string text) const {
    // Tokens are numbered by position from 0, so reordering the modifiers changes which value
    // "[STAT_0]" shows.
    for (std::size_t i = 0; i < StatModifiers.size(); ++i)
        text = ReplaceToken(std::move(text), fmt::format("[STAT_{}]", i), FormatPercent(StatModifiers[i]->Value));
    return text;
}

} // namespace Combat
