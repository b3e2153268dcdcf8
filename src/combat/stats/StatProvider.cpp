/*
 * Computes stat values from a map of base values and a list of modifiers, both matched by the
 * address of the stat asset. SetStat stores a base value before it raises OnStatChanged, so a
 * listener reads the new one. Modifiers are summed anew at each GetStatValue, so one changed in
 * place counts from the next read on.
 */
#include "combat/stats/StatProvider.h"

namespace Combat {

std::optional<float> StatProvider::TryGetStatValue(const StatData* stat) const {
    const float* base = stats.Find(stat);
    return base ? std::optional{*base} : std::nullopt;
}

float StatProvider::GetStatValue(const StatData* stat) const {
    const float* base = stats.Find(stat);
    if (!base)
        throw std::out_of_range{fmt::format("The stat '{}' has no base value", stat ? stat->Id : "")};

    const float flat = SumModifiers(stat, StatModifierType::Flat).value_or(0);
    const float share = SumModifiers(stat, StatModifierType::PercentAdd).value_or(0);
    // Without a factor the result has to stay as it is, hence 1 here and 0 above. A base of 10
    // with a flat 2, a share of 0.5 and two factors of 1.5 gives 3 * (10 + 2 + 5) = 51.
    const float factor = SumModifiers(stat, StatModifierType::PercentMult).value_or(1);
    return factor * (*base + flat + *base * share);
}

bool StatProvider::HasStatModifier(const SharedStatModifier& modifier) const {
    return std::ranges::find(statModifiers, modifier) != statModifiers.end();
}

OrderedMap<std::string, float> StatProvider::GetSerializableStats() const {
    OrderedMap<std::string, float> byId;
    for (const auto& [stat, value] : stats) {
        if (byId.Contains(stat->Id))
            throw std::logic_error{fmt::format("Two stats have the id '{}'", stat->Id)};
        byId.Set(stat->Id, value);
    }
    return byId;
}

void StatProvider::SetStat(const StatData* stat, float value) {
    stats.Set(stat, value);
    OnStatChanged.Raise(stat);
}

void StatProvider::ChangeStat(const StatData* stat, float delta) {
    // A stat without a base value starts from 0 here and so gains an entry, where GetStatValue
    // would throw.
    SetStat(stat, stats.GetOr(stat, 0) + delta);
}

void StatProvider::AddStatModifier(SharedStatModifier modifier) {
    statModifiers.push_back(std::move(modifier));
}

void StatProvider::RemoveStatModifier(const SharedStatModifier& modifier) {
    if (const auto first = std::ranges::find(statModifiers, modifier); first != statModifiers.end())
        statModifiers.erase(first);
}

StatProvider StatProvider::Copy() const {
    StatProvider copy;
    copy.stats = stats;
    // Each modifier is rebuilt from its value, so a handle to the original neither changes nor
    // removes the one in the copy.
    for (const SharedStatModifier& modifier : statModifiers)
        copy.statModifiers.emplace_back(*modifier);
    return copy;
}

void StatProvider::Notify() const {
    // A copy, since a listener may add a stat.
    for (const auto& [stat, value] : BaseValues{stats})
        OnStatChanged.Raise(stat);
}

std::optional<float> StatProvider::SumModifiers(const StatData* stat, StatModifierType type) const {
    std::optional<float> sum;
    for (const SharedStatModifier& modifier : statModifiers) {
        if (modifier->StatData == stat && modifier->ModifierType == type)
            sum = sum.value_or(0) + modifier->Value;
    }
    return sum;
}

} // namespace Combat
