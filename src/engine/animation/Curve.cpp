/*
 * Reads curves from text, writes them back and evaluates them. Keys are kept in ascending order of
 * time, which the search in `Evaluate` depends on. Tangents are stored as value per unit of time,
 * and `Parse` works out those that the text leaves out.
 */
#include "engine/animation/Curve.h"

#include "engine/animation/Hermite.h"
#include "engine/animation/KeyText.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// Keys at the same time get 0 instead of a division by zero.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

std::optional<Curve::Key> ParseKey(const KeyText::Words& words) {
    std::vector<float> numbers;
    for (std::string_view word : words) {
        const auto number = KeyText::ToNumber(word);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() == 2)
        return Curve::Key{numbers[0], numbers[1]};
    // With three numbers, `back()` is the third again, so one tangent serves both sides; with four
    // it is the separate out tangent.
    if (numbers.size() == 3 || numbers.size() == 4)
        return Curve::Key{numbers[0], numbers[1], numbers[2], numbers.back()};
    return std::nullopt;
}

} // namespace

// The sort is stable so that keys sharing a time stay in the order given, which decides the value
// at a jump.
Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Constant(float value) {
    return {Key{0, value}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

std::optional<Curve> Curve::Parse(std::string_view text) {
    const auto written = KeyText::Split(text);
    if (written.size() == 1 && written[0].size() == 1) {
        const auto value = KeyText::ToNumber(written[0][0]);
        return value ? std::optional(Constant(*value)) : std::nullopt;
    }

    std::vector<Key> keys;
    for (const KeyText::Words& words : written) {
        const auto key = ParseKey(words);
        // Text must already be in order, unlike keys given to the constructor. Equal times are
        // allowed and make a jump.
        if (!key || (!keys.empty() && key->time < keys.back().time))
            return std::nullopt;
        keys.push_back(*key);
    }
    // Only keys written as two numbers get straight tangents, one side at a time. In "0 0, 0.2 1,
    // 1 0" the slopes are 5 and -1.25, so the middle key arrives with 5 and leaves with -1.25.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float slope = Slope(keys[i - 1], keys[i]);
        if (written[i - 1].size() == 2)
            keys[i - 1].outTangent = slope;
        if (written[i].size() == 2)
            keys[i].inTangent = slope;
    }
    return Curve(std::move(keys));
}

void Curve::Read(const Reader& reader) {
    auto parsed = Parse(reader.GetJson().is_number() ? ToJsonText(reader.GetJson()) : reader.AsText());
    if (!parsed)
        reader.Fail("expected a curve such as \"0 0, 0.2 1, 1 0\"");
    *this = std::move(*parsed);
}

std::string Curve::ToString() const {
    std::string text;
    for (const Key& key : _keys)
        text +=
            fmt::format("{}{} {} {} {}", text.empty() ? "" : ", ", key.time, key.value, key.inTangent, key.outTangent);
    return text;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // The first key strictly after `time`, so at a jump the later key wins: "0 0, 1 0, 1 5, 2 5"
    // gives 5 at time 1.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->value;
    const Key& from = *std::prev(next);
    if (next == _keys.end())
        return from.value;

    // Above zero, since `next` lies after `time` and `from` does not. Tangents are multiplied by
    // it because `Hermite` runs over 0..1: a slope of 5 across 0.2 becomes 1.
    const float span = next->time - from.time;
    return Math::Hermite(from.value, from.outTangent * span, next->value, next->inTangent * span,
                         (time - from.time) / span);
}

} // namespace Engine
