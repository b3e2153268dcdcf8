/*
 * Turns durations into short texts. `ToText` and `ToTimerText` share `Format`, which walks down a
 * table of units, while the countdown has a fixed layout of its own.
 */
#include "core/toolbox/values/TimeSpanExtensions.h"

#include <fmt/format.h>

#include <array>
#include <span>

namespace Kto::Toolbox::TimeSpanExtensions {
namespace {

using namespace std::chrono;

struct Unit {
    seconds length;
    char letter;
};

// Must stay in descending order, since `Format` passes the remainder down. `ToTimerText` skips the
// first entry to leave out weeks.
constexpr std::array<Unit, 5> Units{
    {{weeks{1}, 'w'}, {days{1}, 'd'}, {hours{1}, 'h'}, {minutes{1}, 'm'}, {seconds{1}, 's'}}};

// Written into a buffer on the stack: timers call this every second.
ShortText Format(TimeSpan duration, std::span<const Unit> units, int precision, std::string_view separator) {
    fmt::basic_memory_buffer<char, ShortText::Capacity> text;
    int parts = 0;
    seconds rest = duration_cast<seconds>(std::max(duration, TimeSpan::zero()));
    for (const auto& [length, letter] : units) {
        // Leading zeros are skipped, but later ones are written and count towards `precision`: 7
        // days and 2 hours at precision 2 give "1w 0d".
        if ((rest >= length || parts > 0) && parts < precision) {
            if (parts++ > 0)
                text.append(separator);
            fmt::format_to(std::back_inserter(text), "{}{}", rest / length, letter);
        }
        rest %= length;
    }
    return std::string_view{text.data(), text.size()};
}

} // namespace

ShortText ToText(TimeSpan duration, int precision) {
    return Format(duration, Units, precision, " ");
}

ShortText ToTimerText(TimeSpan duration, int precision) {
    // Compared before fractions are dropped, so 0.9 seconds gives "0s" and not the empty text
    // `Format` would return.
    return duration < 1s ? "0s" : Format(duration, std::span{Units}.subspan(1), precision, "");
}

ShortText ToCountdownText(seconds remaining) {
    const auto total = std::max<std::int64_t>(remaining.count(), 0);
    if (remaining > hours{1})
        return ShortText::Format("{}h {}m {}s", total / 3600, total / 60 % 60, total % 60);
    return ShortText::Format("{}m {}s", total / 60, total % 60);
}

} // namespace Kto::Toolbox::TimeSpanExtensions
