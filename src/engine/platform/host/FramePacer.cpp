/*
 * Sleeps until a deadline that each call moves on by one frame.
 */
#include "engine/platform/host/FramePacer.h"

#include <algorithm>
#include <thread>

namespace Engine {

void FramePacer::Wait(int framesPerSecond) {
    using namespace std::chrono;
    if (framesPerSecond <= 0)
        return;
    // Counting from the last deadline, not from now, keeps small oversleeps from adding up.
    _frameEnd = std::max(_frameEnd + nanoseconds{1s} / framesPerSecond, steady_clock::now());
    std::this_thread::sleep_until(_frameEnd);
}

} // namespace Engine
