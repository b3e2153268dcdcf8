#pragma once

#include "combat/stats/StatData.h"

namespace Combat {

enum class StatModifierType {
    Flat,
    /// A share of the base value alone.
    PercentAdd,
    /// A factor on the result. Several are added up, not multiplied: two of 1.5 make 3.
    PercentMult,
};
DESCRIBE_ENUM(StatModifierType, Flat, PercentAdd, PercentMult)

struct StatModifier {
    const Combat::StatData* StatData = nullptr;
    float Value = 0;
    StatModifierType ModifierType = StatModifierType::Flat;

    DESCRIBE(StatModifier, (), StatData, Value, ModifierType)
};

/// A modifier has an identity: whoever added it can change its value in place, and take that very one away again. It is
/// shared so that it can outlive its maker on a ball or a character.
class SharedStatModifier {
public:
    SharedStatModifier() : SharedStatModifier(StatModifier{}) {}
    explicit SharedStatModifier(StatModifier modifier) : _modifier(std::make_shared<StatModifier>(modifier)) {}

    StatModifier& operator*() const { return *_modifier; }
    StatModifier* operator->() const { return _modifier.get(); }
    bool operator==(const SharedStatModifier&) const = default;

    void Read(const Reader& reader) { ReadInto(reader, *_modifier); }

private:
    std::shared_ptr<StatModifier> _modifier;
};

} // namespace Combat
