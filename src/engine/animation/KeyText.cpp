/*
 * Splits key text into words and turns words into numbers. The words are views into the text,
 * which must outlive them.
 */
#include "engine/animation/KeyText.h"

#include <charconv>
#include <cmath>

namespace Engine::KeyText {

std::vector<Words> Split(std::string_view text) {
    std::vector<Words> keys;
    for (std::size_t at = 0; (at = text.find_first_not_of(" \t\r\n", at)) != text.npos;) {
        if (keys.empty())
            keys.emplace_back();
        // A comma always opens a new key, so "1," yields a second, empty one for the caller to
        // judge.
        if (text[at] == ',') {
            keys.emplace_back();
            ++at;
        } else {
            // In the last word the search finds nothing, and `substr` cuts the huge count to what
            // is left.
            keys.back().push_back(text.substr(at, text.find_first_of(" \t\r\n,", at) - at));
            at += keys.back().back().size();
        }
    }
    return keys;
}

std::optional<float> ToNumber(std::string_view word) {
    float number = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, number);
    // `from_chars` stops quietly at the "s" of "1.5s" and accepts "inf" and "nan", hence the two
    // further checks.
    if (error != std::errc{} || end != last || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace Engine::KeyText
