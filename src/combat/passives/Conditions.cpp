/*
 * Fills condition tokens in passive descriptions and compares values for conditions.
 */
#include "combat/passives/Conditions.h"

namespace Combat {
namespace {

std::string DescribeComparator(std::string text, ComparatorType type) {
    // Indexed by the enum's value, so the order must match ComparatorType; a value beyond the list
    // throws.
    static constexpr std::array Words{"equal", "above", "below"};
    return ReplaceToken(std::move(text), "[COMPARE]", Words.at(static_cast<std::size_t>(type)));
}

} // namespace

// Equality satisfies every type: 5 against 5 holds for Above and for Below too.
bool Comparator::Compare(ComparatorType type, float a, float b) {
    return a == b || (type == ComparatorType::Above && a > b) || (type == ComparatorType::Below && a < b);
}

std::string ComboConditionData::GetDescription(std::string text) const {
    return ReplaceToken(DescribeComparator(std::move(text), Comparator), "[COMBO]", fmt::to_string(ComboThreshold));
}

std::string HpConditionData::GetDescription(std::string text) const {
    return ReplaceToken(DescribeComparator(std::move(text), Comparator), "[HP]", fmt::to_string(HpThreshold));
}

} // namespace Combat
