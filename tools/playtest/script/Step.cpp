/*
 * Reads a step's arguments as numbers, durations or one of two words, and throws `Failure` with
 * the offending text when one does not fit.
 */
#include "playtest/script/Step.h"

#include <fmt/format.h>

#include <charconv>

namespace Playtest {

double Step::GetNumber(std::size_t index, double least, double most) const {
    std::string_view text = GetText(index);
    // `std::from_chars` takes no leading plus, so "+5" is read as "5".
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // "5s" fails because some text is left over, and "nan" because it fails both comparisons.
    if (error == std::errc{} && end == text.end() && value >= least && value <= most)
        return value;
    throw Failure(fmt::format("expected a number from {} to {}, not \"{}\"", least, most, GetText(index)));
}

double Step::GetSeconds(std::size_t index) const {
    constexpr double TenYears = 10 * 366 * 24 * 3600;
    return GetNumber(index, 0, TenYears);
}

bool Step::GetSwitch(std::size_t index, std::string_view on, std::string_view off) const {
    const std::string& word = GetText(index);
    if (word != on && word != off)
        throw Failure(fmt::format("expected {} or {}, not \"{}\"", on, off, word));
    return word == on;
}

} // namespace Playtest
