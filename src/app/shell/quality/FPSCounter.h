#pragma once

#include "framework/optimization/FPSCalculator.h"

namespace App {

/// The frame rate that the quality service judges by: the framework's counter over a short window of sixty frames, so
/// that a slow stretch shows soon, with each frame's rate rounded down.
class FPSCounter : public VornGames::Framework::Optimization::FPSCalculator {
public:
    static constexpr int FrameRange = 60;

    FPSCounter() : FPSCalculator{FrameRange, Rounding::Down} {}
};

} // namespace App
