/*
 * Turns event values into text, either as strict JSON or with strings left unquoted.
 */
#include "framework/analytics/Parameters.h"

namespace VornGames::Framework::Analytics {

std::string ToEncodedText(const Json& value) {
    if (value.is_number_float()) {
        const auto number = value.get<double>();
        // A float 0.1 widened to double would print as 0.10000000149011612; it survives the round
        // trip through float, so it prints as 0.1. The range check comes first because casting a
        // larger double is undefined.
        if (std::abs(number) <= std::numeric_limits<float>::max() && static_cast<float>(number) == number)
            return ToJsonText(ToJson(static_cast<float>(number)));
    }
    return ToJsonText(value);
}

std::string ToPlainText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : ToEncodedText(value);
}

} // namespace VornGames::Framework::Analytics
