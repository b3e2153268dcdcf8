#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VornGames::Framework::Common {

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// Cuts UTF-8 text after that many characters, and returns how many it had.
std::size_t Shorten(std::string& text, std::size_t mostCharacters);

/// The number that is all of the text, but for blanks around it and a '+'.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional{number} : std::nullopt;
}

} // namespace VornGames::Framework::Common
