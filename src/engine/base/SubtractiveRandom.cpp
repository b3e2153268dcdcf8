/*
 * Keeps the last 55 values in a ring and makes each new one by subtracting two of them, modulo
 * Modulus. The constructor fills the ring from the seed and warms it up; after that, each draw
 * overwrites one entry. The order of these steps decides the sequence that a seed gives.
 */
#include "engine/base/SubtractiveRandom.h"

#include <cstdlib>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::int32_t Modulus = 1'000'000'000;
constexpr std::int64_t SeedBase = 161'803'398;

// Takes and returns values from 0 to Modulus - 1; a negative difference wraps around, so 3 - 5
// gives 999999998.
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    return a >= b ? a - b : a - b + Modulus;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // Widened first, because the lowest int32 has no positive counterpart in 32 bits.
    auto previous = static_cast<std::int32_t>(std::abs(SeedBase - std::abs(std::int64_t{seed})) % Modulus);
    _state.back() = previous;

    // 21 shares no factor with 55, so this scatters a Fibonacci-like run over every other entry.
    std::int32_t current = 1;
    for (std::size_t i = 1; i < Length; ++i) {
        const std::int32_t following = Subtract(previous, current);
        // The index runs 20, 41, 7 and so on. The product is never a multiple of 55, so
        // subtracting 1 cannot go below zero.
        _state[21 * i % Length - 1] = previous = current;
        current = following;
    }

    // Four rounds of warming up make neighbouring seeds unrelated.
    for (std::size_t i = 0; i < 4 * Length; ++i)
        NextDouble();
}

double SubtractiveRandom::NextDouble() {
    std::int32_t& entry = _state[_next];
    entry = Subtract(entry, _state[(_next + Lag) % Length]);
    _next = (_next + 1) % Length;
    return static_cast<double>(entry) / Modulus;
}

int SubtractiveRandom::Next(int min, int max) {
    if (min > max)
        throw std::out_of_range("A random range must not end before it starts");
    const double range = static_cast<double>(max) - min;
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * range));
}

} // namespace Engine
