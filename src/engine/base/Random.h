#pragma once

#include "engine/base/Math.h"
#include "engine/base/Range.h"

#include <cstdint>
#include <iterator>

namespace Engine {

/// A random generator that gives the same numbers on every machine. A copy goes on where the original stood, which is
/// how its state is saved and restored.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The generator of the game's rules.
    static Random& Shared();
    /// For what is only seen or heard, so that effects never change how a match goes.
    static Random& Effects();
    /// Seeds both, for a run that can be replayed. Otherwise each run differs.
    static void SeedAll(std::uint64_t seed);

    void Seed(std::uint64_t seed) { _state = seed; }

    std::uint64_t NextBits();
    /// 0 to 1, both included.
    float Value();
    /// 0 to 1, with 1 left out.
    double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }
    int Next(int max) { return Range(0, max); }
    /// `max` is left out, unless it equals `min`.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    float Range(FloatRange range) { return Range(range.min, range.max); }
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

    /// Throws when there is nothing to pick.
    template <class List>
    const auto& Pick(const List& list) {
        return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(list.size()))));
    }

private:
    std::uint64_t _state;
};

} // namespace Engine
