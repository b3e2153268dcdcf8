/*
 * Works out the turning points of a punch or a shake once, up front; afterwards only `GetOffset`
 * is needed to move between two neighbours.
 */
#include "engine/tween/Wobble.h"

#include "engine/base/Random.h"

namespace Engine {

// One point more than there are legs: 10 swings a second for 0.5 seconds make 5 legs and 6 points.
// At least two legs leave a turning point between the two ends.
Wobble::Wobble(float seconds, int vibrato)
    : _seconds(seconds), _points(1 + std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds))) {}

Wobble Wobble::Punch(Vec3 offset, float seconds, int vibrato, float elasticity) {
    Wobble wobble(seconds, vibrato);
    // With 5 legs and an elasticity of 0.5, the shares of `offset` are 0, 1, -0.375, 0.5, -0.125,
    // 0.
    for (int i = 1; i < wobble.GetLegCount(); ++i)
        wobble._points[i] = offset * wobble.GetFade(i) * (i % 2 == 1 ? 1 : -Math::Clamp01(elasticity));
    return wobble;
}

Wobble Wobble::Shake(Vec3 strength, float seconds, ShakeStyle style) {
    Wobble wobble(seconds, style.vibrato);
    Random& random = Random::Effects();
    // Only the axes that shake take part, so that a flat shake loses none of its strength to depth.
    const Vec3 axes = glm::abs(glm::sign(strength));
    Vec3 side = random.OnUnitSphere();
    for (int i = 1; i < wobble.GetLegCount(); ++i) {
        wobble._points[i] = Math::Normalized(side * axes) * strength * (style.fadeOut ? wobble.GetFade(i) : 1);
        const float miss = random.Range(-style.randomness, style.randomness);
        side = Math::AngleAxis(miss, random.OnUnitSphere()) * -side;
    }
    return wobble;
}

// Unclamped, because an ease may overshoot the end of a leg.
Vec3 Wobble::GetOffset(int leg, float progress) const {
    return Math::LerpUnclamped(_points[leg], _points[leg + 1], progress);
}

float Wobble::GetFade(int point) const {
    return Math::InverseLerp(static_cast<float>(GetLegCount()), 1, static_cast<float>(point));
}

} // namespace Engine
