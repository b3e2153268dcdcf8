#pragma once

#include <chrono>

namespace Engine {

/// Keeps a loop from running faster than a frame rate, on the wall clock.
class FramePacer {
public:
    /// Sleeps away what is left of this frame. Time lost in a slow frame is not made up.
    void Wait(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point _frameEnd;
};

} // namespace Engine
