/*
 * Converts names between casing styles, one character at a time, with case helpers that ignore the
 * locale. The two underscore conversions share `SplitAtCapitals` and differ only in the test of
 * whether the previous character ends a word.
 */
#include "app/meta/StringUtils.h"

namespace App::StringUtils {
namespace {

constexpr char CaseDistance = 'a' - 'A';

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c + CaseDistance) : c;
}

char ToUpper(char c) {
    return IsLower(c) ? static_cast<char>(c - CaseDistance) : c;
}

/// Lower-cases the text, with a separator before each capital that follows a character that `endsWord`.
std::string SplitAtCapitals(std::string_view text, char separator, bool (*endsWord)(char)) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The `i > 0` test also guards the look back at `i - 1`.
        if (i > 0 && IsUpper(text[i]) && endsWord(text[i - 1]))
            result += separator;
        result += ToLower(text[i]);
    }
    return result;
}

} // namespace

std::string PascalCaseToSnakeCase(std::string_view text) {
    // An underscore ends a word here as well, so "Player_XP" becomes "player__x_p".
    return SplitAtCapitals(text, '_', [](char) { return true; });
}

std::string CamelCaseToUnderlined(std::string_view text) {
    // A digit does not end a word: "level2Boss" becomes "level2boss".
    return SplitAtCapitals(text, '_', IsLower);
}

std::string SpacedToCamelCase(std::string_view spacedString) {
    std::string result;
    for (auto begin = spacedString.find_first_not_of(' '); begin != std::string_view::npos;) {
        const auto end = spacedString.find(' ', begin);
        // For the last word `end` is `npos`, and `substr` cuts the oversized length to what is
        // left.
        const std::string_view word = spacedString.substr(begin, end - begin);
        if (result.empty()) {
            // The first word keeps its case, so "Hello World" gives "HelloWorld".
            result = word;
        } else if (word.find_first_not_of("\t\r\n") != std::string_view::npos) {
            result += ToUpper(word.front());
            std::ranges::transform(word.substr(1), std::back_inserter(result), ToLower);
        }
        // A search from `npos` finds nothing, which ends the loop.
        begin = spacedString.find_first_not_of(' ', end);
    }
    return result;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, ToLower, ToLower);
}

} // namespace App::StringUtils
