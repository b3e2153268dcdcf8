/*
 * Scrambles a 64-bit counter into random bits and shapes them into numbers and points. Rules and
 * effects draw from two separate process-wide generators, so repeating a run takes the same seed
 * and the same order of draws from each.
 */
#include "engine/base/Random.h"

#include <random>

namespace Engine {

Random& Random::Shared() {
    static Random shared{std::random_device{}()};
    return shared;
}

Random& Random::Effects() {
    static Random effects{std::random_device{}()};
    return effects;
}

void Random::SeedAll(std::uint64_t seed) {
    Shared().Seed(seed);
    // The complement keeps the two generators from producing the same sequence.
    Effects().Seed(~seed);
}

std::uint64_t Random::NextBits() {
    // A counter, scrambled: neighbouring seeds give unrelated numbers from the very first draw.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // 24 bits fit a float exactly, and dividing by 16777215 makes the largest draw exactly 1.
    return static_cast<float>(NextBits() >> 40) / float{(1 << 24) - 1};
}

int Random::Range(int min, int max) {
    // The span between any two ints fits in 64 bits. A negative one counts down: Range(5, 2) gives
    // 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0)
        return min;
    const auto steps = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + steps : min - steps);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Math::Pi);
    // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace Engine
