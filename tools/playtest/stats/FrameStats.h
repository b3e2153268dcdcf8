#pragma once

#include "engine/render/gl/Gpu.h"

#include <chrono>
#include <string>
#include <vector>

namespace Playtest {

/// What the game's frames have cost since the last report. The driver's own work between frames is left out.
class FrameStats {
public:
    void BeginLogic();
    void EndLogic();
    void BeginDrawing();
    void EndDrawing();

    /// One line of JSON; counting then starts afresh. Draws and triangles are averaged over the frames that were drawn;
    /// allocations are given as a mean and a median a frame.
    std::string TakeReport();

private:
    std::vector<float> _logicMilliseconds;
    std::int64_t _drawnFrames = 0;
    Engine::DrawCounters _drawn;
    /// Each frame's, its logic's and its drawing's together.
    std::vector<std::int64_t> _allocationsByFrame;

    std::chrono::steady_clock::time_point _startTime;
    Engine::DrawCounters _drawnAtStart;
    std::int64_t _allocationsAtStart = 0;
};

} // namespace Playtest
