#pragma once

#include <vector>

namespace VornGames::Framework::Optimization {

/// The frame rate over the last `frameRange` frames, each rounded to a whole rate. Until there have been that many, the
/// rest count as 0.
class FPSCalculator {
public:
    explicit FPSCalculator(int frameRange = 600) : _fpsBuffer(frameRange) {}

    void Update(float frameSeconds);

    int GetAverageFPS() const;
    int GetHighestFPS() const;
    int GetLowestFPS() const;
    int GetMedianFPS() const;

private:
    std::vector<int> _fpsBuffer;
    std::size_t _fpsBufferIndex = 0;
};

} // namespace VornGames::Framework::Optimization
