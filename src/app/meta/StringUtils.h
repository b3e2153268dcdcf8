#pragma once

#include "app/Prelude.h"

/// Conversions between the ways of writing a name. Only ASCII letters have a case here.
namespace App::StringUtils {

/// Splits before every capital: "PlayerXP" becomes "player_x_p".
std::string PascalCaseToSnakeCase(std::string_view text);
/// Keeps a run of capitals together: "playerXP" becomes "player_xp".
std::string CamelCaseToUnderlined(std::string_view text);
/// "hello big WORLD" becomes "helloBigWorld".
std::string SpacedToCamelCase(std::string_view spacedString);

bool EqualsIgnoringCase(std::string_view left, std::string_view right);

template <DescribedEnum Enum>
std::optional<Enum> ParseEnumInAnyCase(std::string_view name) {
    for (const Enum value : EnumValues<Enum>()) {
        if (EqualsIgnoringCase(name, EnumName(value)))
            return value;
    }
    return std::nullopt;
}

} // namespace App::StringUtils
