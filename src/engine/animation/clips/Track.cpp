/*
 * Turns the text of one property's keys into a list of keys, and works out the value at a given
 * time. `Parse` reads the keys in order, rejects an empty list or times that do not rise, and then
 * gives the inner keys their tangents. `JoinEnds` may follow, to match the tangents of the two
 * ends for a loop. `Sample` relies on that order: it searches for the two keys around a time, and
 * the later one's arrival decides how to move between them.
 */
#include "engine/animation/clips/Track.h"

#include "engine/animation/Hermite.h"
#include "engine/animation/KeyText.h"
#include "engine/base/Color.h"

#include <boost/describe/enum_from_string.hpp>
#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

float ParseNumber(std::string_view word) {
    if (const auto number = KeyText::ToNumber(word))
        return *number;
    throw std::invalid_argument(fmt::format("'{}' is neither a number nor an ease", word));
}

// A single word fills all four components whatever the width, so "2" becomes 2, 2, 2, 2. A hex
// colour counts only at width 4.
Vec4 ParseValue(std::span<const std::string_view> words, int width) {
    if (words.size() == 1) {
        if (words[0] == "on" || words[0] == "off")
            return Vec4(words[0] == "on" ? 1.0f : 0.0f);
        if (const auto color = Color::FromHex(words[0]); color && width == 4)
            return {color->r, color->g, color->b, color->a};
        return Vec4(ParseNumber(words[0]));
    }
    Vec4 value;
    // The index stops at 3, so surplus words cannot write outside the vector before the count is
    // checked below.
    for (int i = 0; i < std::ssize(words); ++i)
        value[std::min(i, 3)] = ParseNumber(words[i]);
    if (std::ssize(words) != width)
        throw std::invalid_argument(fmt::format("a key has {} numbers instead of {}", words.size(), width));
    return value;
}

/// The harmonic mean, level at a turning point: a curve with this tangent never swings past its keys.
Vec4 BlendSlopes(Vec4 before, Vec4 after) {
    Vec4 tangent;
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5, closer to the gentler one than their average of 2. The
    // test also keeps the divisor from being zero.
    for (int i = 0; i < 4; ++i)
        if (before[i] * after[i] > 0)
            tangent[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    return tangent;
}

Vec4 Slope(const auto& from, const auto& to) {
    return (to.value - from.value) / (to.time - from.time);
}

} // namespace

Track Track::Parse(std::string_view text, int width) {
    Track track;
    std::vector<Key>& keys = track._keys;
    for (KeyText::Words& words : KeyText::Split(text)) {
        const Key key = ParseKey(std::move(words), width);
        if (key.time < 0 || (!keys.empty() && key.time <= keys.back().time))
            throw std::invalid_argument(fmt::format("the key at {} is out of order", key.time));
        keys.push_back(key);
    }
    if (keys.empty())
        throw std::invalid_argument("there are no keys");

    // Only inner keys have a neighbour on both sides. With one or two keys the loop does not run.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i)
        keys[i].tangent = BlendSlopes(Slope(keys[i - 1], keys[i]), Slope(keys[i], keys[i + 1]));
    return track;
}

Track::Key Track::ParseKey(std::vector<std::string_view> words, int width) {
    Key key;
    // Without a time the key stays at 0, which the order check in `Parse` accepts only for the
    // first key.
    if (!words.empty() && words.front().ends_with(':')) {
        key.time = ParseNumber(words.front().substr(0, words.front().size() - 1));
        words.erase(words.begin());
    }
    if (words.empty())
        throw std::invalid_argument("a key has no value");

    if (words.back() == "Step")
        key.arrival = Arrival::Step;
    else if (boost::describe::enum_from_string(std::string(words.back()).c_str(), key.ease))
        key.arrival = Arrival::Eased;
    // A key that was nothing but "Step" or an ease is now empty. `ParseValue` then throws over the
    // count, before `words[0]` is read below.
    if (key.arrival != Arrival::Smooth)
        words.pop_back();

    key.value = ParseValue(words, width);
    // A switch flips at its own time instead of passing through 0.5, even if an ease was given.
    if (words[0] == "on" || words[0] == "off")
        key.arrival = Arrival::Step;
    return key;
}

void Track::JoinEnds() {
    // The neighbours across the seam are the second to last key and the second one, so both ends
    // share one tangent.
    if (_keys.size() > 2 && _keys.front().value == _keys.back().value)
        _keys.front().tangent = _keys.back().tangent =
            BlendSlopes(Slope(_keys[_keys.size() - 2], _keys.back()), Slope(_keys[0], _keys[1]));
}

Vec4 Track::Sample(float time) const {
    // Finds the first key after `time`, so a time exactly on a key starts from that key. Times
    // outside the keys hold the nearest end's value.
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (to == _keys.begin())
        return to->value;
    const Key& from = *std::prev(to);
    if (to == _keys.end() || to->arrival == Arrival::Step)
        return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    if (to->arrival == Arrival::Eased)
        return Math::LerpUnclamped(from.value, to->value, Evaluate(to->ease, t));
    // Tangents are per unit of time but the curve runs from 0 to 1, hence the scaling: a slope of
    // 3 over a span of 0.5 becomes 1.5.
    return Math::Hermite(from.value, from.tangent * span, to->value, to->tangent * span, t);
}

} // namespace Engine
