/*
 * Feeds every frame's time to the calculator from the moment the service is made, without waiting
 * for `InitAsync`, and sends the figures only on request.
 */
#include "framework/optimization/OptimizationService.h"

#include "engine/runtime/FrameLoop.h"

namespace VornGames::Framework::Optimization {

void OptimizationService::OnMade() {
    // Unscaled time, so slowing or pausing the game's clock does not distort the rate.
    FrameLoop::On(Phase::Update).Subscribe(this, [this] { _calculator.Update(Time::GetUnscaledDeltaTime()); });
}

Task<> OptimizationService::InitAsync() {
    _isReady = true;
    co_return;
}

// Before the calculator's range has filled, the lowest figure is 0.
void OptimizationService::SendFPSEvents() {
    _analytics->TrackEvent("sdk_fps_event", {{"average_fps", _calculator.GetAverageFPS()},
                                             {"highest_fps", _calculator.GetHighestFPS()},
                                             {"lowest_fps", _calculator.GetLowestFPS()},
                                             {"median_fps", _calculator.GetMedianFPS()}});
}

} // namespace VornGames::Framework::Optimization
