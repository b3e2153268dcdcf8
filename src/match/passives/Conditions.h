#pragma once

#include "combat/passives/PassiveData.h"

namespace Combat {

enum class ComparatorType { Equal, Above, Below };
DESCRIBE_ENUM(ComparatorType, Equal, Above, Below)

namespace Comparator {
/// Equal values satisfy every comparator.
bool Compare(ComparatorType type, float a, float b);
} // namespace Comparator

/// How often the balls in play have been struck.
struct ComboConditionData : ConditionData {
    int ComboThreshold = 0;
    ComparatorType Comparator = ComparatorType::Equal;

    Owned<ConditionObserver> GetObserver() const override;
    std::string GetDescription(std::string text) const override;

    DESCRIBE(ComboConditionData, (), ComboThreshold, Comparator)
};

/// The share of health that the player, or else one of the others, has left.
struct HpConditionData : ConditionData {
    bool UseOpponent = false;
    /// Compare with the match's own mark for low health, rather than `HpThreshold`.
    bool UseLowHealth = true;
    float HpThreshold = 0;
    ComparatorType Comparator = ComparatorType::Equal;

    Owned<ConditionObserver> GetObserver() const override;
    std::string GetDescription(std::string text) const override;

    DESCRIBE(HpConditionData, (), UseOpponent, UseLowHealth, HpThreshold, Comparator)
};

} // namespace Combat
