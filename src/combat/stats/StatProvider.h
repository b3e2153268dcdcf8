#pragma once

#include "combat/stats/StatModifier.h"

namespace Combat {

class IReadOnlyStatProvider {
public:
    virtual ~IReadOnlyStatProvider() = default;

    /// The base value, without modifiers.
    virtual std::optional<float> TryGetStatValue(const StatData* stat) const = 0;
    /// With modifiers. Throws for a stat that has no base value.
    virtual float GetStatValue(const StatData* stat) const = 0;
    virtual bool HasStatModifier(const SharedStatModifier& modifier) const = 0;
    /// Base values by stat id.
    virtual OrderedMap<std::string, float> GetSerializableStats() const = 0;
};

/// The stats of one character or ball: a base value each, and the modifiers that come and go during a match.
class StatProvider final : public IReadOnlyStatProvider {
public:
    using BaseValues = OrderedMap<const StatData*, float>;

    /// Raised whenever a base value is set. Modifiers raise nothing.
    Event<const StatData*> OnStatChanged;

    const BaseValues& GetStats() const { return stats; }

    std::optional<float> TryGetStatValue(const StatData* stat) const override;
    float GetStatValue(const StatData* stat) const override;
    bool HasStatModifier(const SharedStatModifier& modifier) const override;
    OrderedMap<std::string, float> GetSerializableStats() const override;

    void SetStat(const StatData* stat, float value);
    void ChangeStat(const StatData* stat, float delta);

    /// One that is added twice counts twice.
    void AddStatModifier(SharedStatModifier modifier);
    void RemoveStatModifier(const SharedStatModifier& modifier);

    /// With modifiers of its own, and no subscribers.
    StatProvider Copy() const;
    /// Raises `OnStatChanged` for every stat.
    void Notify() const;

private:
    std::optional<float> SumModifiers(const StatData* stat, StatModifierType type) const;

    BaseValues stats;
    std::vector<SharedStatModifier> statModifiers;

    DESCRIBE(StatProvider, (), stats, statModifiers)
};

} // namespace Combat
