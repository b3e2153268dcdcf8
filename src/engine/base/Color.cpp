/*
 * Converts colours between float channels and hex text, refusing malformed text with an empty
 * optional.
 */
#include "engine/base/Color.h"

#include "engine/base/Math.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    // Up to four digits means one per channel, divided by 15: "#f80" gives 1, 8/15 and 0, and
    // alpha keeps its preset 1.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    std::array channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // `from_chars` stops quietly at a bad digit, so "1g" shows only in the end pointer.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits.
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace Engine
