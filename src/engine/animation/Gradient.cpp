/*
 * Reads colour gradients from text, writes them back and blends between neighbouring keys. The
 * constructor sorts keys by time, so text may list them in any order, and `Evaluate` relies on
 * that sorting for its search.
 */
#include "engine/animation/Gradient.h"

#include "engine/animation/KeyText.h"
#include "engine/assets/Theme.h"
#include "engine/base/Math.h"

#include <fmt/format.h>

namespace Engine {

Gradient::Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

std::optional<Gradient> Gradient::Parse(std::string_view text) {
    const auto written = KeyText::Split(text);
    // Three keys are 0.5 apart; a single key has no gap to divide by and lands at 0.
    const float spacing = written.size() > 1 ? 1 / static_cast<float>(written.size() - 1) : 0;

    std::vector<Key> keys;
    for (const KeyText::Words& words : written) {
        if (words.empty() || words.size() > 2)
            return std::nullopt;
        // `keys.size()` is the position of the key being read, and keys with times count too: in
        // "#fff, 0.2 gold, #f000" the last colour lands at 0.5 * 2 = 1.
        const auto time = words.size() == 2 ? KeyText::ToNumber(words[0]) : spacing * static_cast<float>(keys.size());
        const auto color = Theme::FindColor(words.back());
        if (!time || !color)
            return std::nullopt;
        keys.push_back({*time, *color});
    }
    return Gradient(std::move(keys));
}

void Gradient::Read(const Reader& reader) {
    auto parsed = Parse(reader.AsText());
    if (!parsed)
        reader.Fail("expected a gradient such as \"0 #fff, 1 #f000\"");
    *this = std::move(*parsed);
}

std::string Gradient::ToString() const {
    std::string text;
    for (const Key& key : _keys)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", key.time, key.color.ToHex());
    return text;
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty())
        return Color::White;
    // The first key strictly after `time`. The pair blended below therefore never shares a time,
    // and outside the keys the nearest end's colour holds.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->color;
    const Key& from = *std::prev(next);
    if (next == _keys.end())
        return from.color;
    return Math::Lerp(from.color, next->color, Math::InverseLerp(from.time, next->time, time));
}

} // namespace Engine
