#pragma once

#include <array>
#include <numeric>

namespace App {

/// The frame rate over the last sixty frames. Until there have been that many, the rest count as 0.
class FPSCounter {
public:
    void Update(float frameSeconds) {
        if (frameSeconds <= 0)
            return;
        _fpsBuffer[_fpsBufferIndex] = static_cast<int>(1 / frameSeconds);
        _fpsBufferIndex = (_fpsBufferIndex + 1) % FrameRange;
    }

    int GetAverageFPS() const { return std::reduce(_fpsBuffer.begin(), _fpsBuffer.end()) / FrameRange; }

private:
    static constexpr int FrameRange = 60;

    std::array<int, FrameRange> _fpsBuffer{};
    std::size_t _fpsBufferIndex = 0;
};

} // namespace App
