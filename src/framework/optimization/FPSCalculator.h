#pragma once

#include <algorithm>
#include <vector>

namespace VornGames::Framework::Optimization {

/// The frame rate over the last `frameRange` frames (at least one), each made a whole rate. Until there have been that
/// many, the rest count as 0.
class FPSCalculator {
public:
    /// How a frame's rate becomes a whole number.
    enum class Rounding {
        /// To the nearest, a half to the even one.
        Nearest,
        /// Down, so that 59.9 frames a second count as 59.
        Down,
    };

    explicit FPSCalculator(int frameRange = 600, Rounding rounding = Rounding::Nearest)
        : _fpsBuffer(std::max(frameRange, 1)), _rounding(rounding) {}

    void Update(float frameSeconds);

    int GetAverageFPS() const;
    int GetHighestFPS() const;
    int GetLowestFPS() const;
    int GetMedianFPS() const;

private:
    std::vector<int> _fpsBuffer;
    std::size_t _fpsBufferIndex = 0;
    Rounding _rounding;
};

} // namespace VornGames::Framework::Optimization
