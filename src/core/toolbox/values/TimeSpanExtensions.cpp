#include "core/toolbox/values/TimeSpanExtensions.h"

#include <fmt/format.h>

#include <array>
#include <span>
#include <vector>

namespace Kto::Toolbox::TimeSpanExtensions {
namespace {

using namespace std::chrono;

struct Unit {
    seconds length;
    char letter;
};

constexpr std::array<Unit, 5> Units{
    {{weeks{1}, 'w'}, {days{1}, 'd'}, {hours{1}, 'h'}, {minutes{1}, 'm'}, {seconds{1}, 's'}}};

std::string Format(TimeSpan duration, std::span<const Unit> units, int precision, std::string_view separator) {
    std::vector<std::string> parts;
    seconds rest = duration_cast<seconds>(std::max(duration, TimeSpan::zero()));
    for (const auto& [length, letter] : units) {
        if ((rest >= length || !parts.empty()) && std::ssize(parts) < precision)
            parts.push_back(fmt::format("{}{}", rest / length, letter));
        rest %= length;
    }
    return fmt::format("{}", fmt::join(parts, separator));
}

} // namespace

std::string ToText(TimeSpan duration, int precision) {
    return Format(duration, Units, precision, " ");
}

std::string ToTimerText(TimeSpan duration, int precision) {
    return duration < 1s ? "0s" : Format(duration, std::span{Units}.subspan(1), precision, "");
}

ShortText ToCountdownText(seconds remaining) {
    const auto total = std::max<std::int64_t>(remaining.count(), 0);
    if (remaining > hours{1})
        return ShortText::Format("{}h {}m {}s", total / 3600, total / 60 % 60, total % 60);
    return ShortText::Format("{}m {}s", total / 60, total % 60);
}

} // namespace Kto::Toolbox::TimeSpanExtensions
