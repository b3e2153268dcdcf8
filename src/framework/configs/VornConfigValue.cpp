/*
 * Reads a text value as a boolean or a 64-bit integer, and throws unless the whole text can be
 * read as such.
 */
#include "framework/configs/VornConfigValue.h"

#include "framework/common/Text.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <fmt/format.h>

#include <set>

namespace VornGames::Framework::Configs {
namespace {

template <class Number>
Number ReadNumber(const std::string& text) {
    // Blanks around the number and a leading plus are accepted, so " +42 " gives 42, while "42.5",
    // an empty text or a number beyond 64 bits throws.
    if (const auto number = Common::ParseNumber<Number>(text))
        return *number;
    throw std::invalid_argument{fmt::format("ConfigValue '{0}' is not a number that fits", text)};
}

} // namespace

bool VornConfigValue::GetBooleanValue() const {
    using Words = std::set<std::string_view>;
    const std::string word = boost::to_lower_copy(StringValue);
    if (Words{"1", "true", "t", "yes", "y", "on"}.contains(word))
        return true;
    // Case does not matter but blanks do: "OFF" is false, " off" throws. Empty text counts as
    // false.
    if (Words{"0", "false", "f", "no", "n", "off", ""}.contains(word))
        return false;
    throw std::invalid_argument{fmt::format("ConfigValue '{0}' is not a boolean value", StringValue)};
}

std::int64_t VornConfigValue::GetLongValue() const {
    return ReadNumber<std::int64_t>(StringValue);
}

} // namespace VornGames::Framework::Configs
