#pragma once

#include <array>

namespace VornGames::Framework::Optimization {

/// The frame rate over the last 600 frames. Until there have been that many, the rest count as 0.
class FPSCalculator {
public:
    void Update(float frameSeconds);

    int GetAverageFPS() const;
    int GetHighestFPS() const;
    int GetLowestFPS() const;
    int GetMedianFPS() const;

private:
    static constexpr int FrameRange = 600;

    std::array<int, FrameRange> _fpsBuffer{};
    int _fpsBufferIndex = 0;
};

} // namespace VornGames::Framework::Optimization
