#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

/// Knuth's subtractive generator, for draws whose seed is saved: a seed must give the same draws in every version.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// In [0, 1).
    double NextDouble();
    /// In [0, max).
    int Next(int max) { return Next(0, max); }
    /// In [min, max); `min` when the two are equal. Every call takes exactly one sample.
    int Next(int min, int max);

private:
    static constexpr std::size_t Length = 55;
    static constexpr std::size_t Lag = 31;

    std::array<std::int32_t, Length> _state{};
    std::size_t _next = 0;
};

} // namespace Engine
