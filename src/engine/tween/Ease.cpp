/*
 * Computes the named curves from a single set of ease-in formulas. `Evaluate` splits the enum
 * value into a family and a side, and gets the out and in-out sides by mirroring `EaseIn`. For
 * flashes, the progress is first folded into a zigzag.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace Engine {
namespace {

// In the order of `Ease`, where each family has an in, an out and an in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce, Flash };
enum class Side { In, Out, InOut };

// Four parabolas with their low points at `middle / Span`. They meet at a height of 1, as at `t` =
// 1 / 2.75, where both neighbours give 1.
float BounceOut(float t) {
    constexpr float Gravity = 7.5625f;
    constexpr float Span = 2.75f;
    const auto arc = [t](float middle, float height) {
        return Gravity * (t - middle / Span) * (t - middle / Span) + height;
    };
    if (t < 1 / Span)
        return arc(0, 0);
    if (t < 2 / Span)
        return arc(1.5f, 0.75f);
    if (t < 2.5f / Span)
        return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    // The ends are exact because some formulas miss them: `Expo` would start at about 0.001.
    if (t <= 0 || t >= 1)
        return Math::Clamp01(t);
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Math::Pi / 2);
    case Family::Quad:
    case Family::Flash: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * Math::Pi / 3);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

// With 3 legs, 0.5 becomes 1.5 and gives 0.5 on the way back; fewer than 1 count as 1.
float ThereAndBack(float t, float legs) {
    return 1 - std::abs(Math::Repeat(t * std::max(1.0f, std::floor(legs)), 2) - 1);
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    t = Math::Clamp01(t);
    if (ease == Ease::Linear)
        return t;
    if (ease == Ease::Flash)
        return ThereAndBack(t, overshoot);

    // `OutCubic` has index 7: 7 / 3 is 2, `Cubic`, and 7 % 3 is 1, `Out`.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (family == Family::Flash)
        t = ThereAndBack(t, overshoot);

    switch (static_cast<Side>(index % 3)) {
    case Side::In: return EaseIn(family, t, overshoot);
    case Side::Out: return 1 - EaseIn(family, 1 - t, overshoot);
    case Side::InOut: break;
    }
    // Each half covers half the distance, so it needs a stronger pull to swing out as far.
    overshoot *= 1.525f;
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

} // namespace Engine
