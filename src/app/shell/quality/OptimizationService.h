#pragma once

#include "app/configs/OptimizationConfigs.h"
#include "framework/optimization/FPSCalculator.h"

namespace App {

/// Suits the graphics quality to the device, and remembers it: up by one step early in a run if the game is smooth,
/// and down a step at a time for as long as it is not.
class OptimizationService : public Object, public IInjectionReady {
public:
    Event<int> OnQualityLevelChanged;

    /// The stored one, or else the engine's.
    static int GetCurrentQualityLevel();
    void SetQualityLevel(int level);
    /// Overrides the level's own choice of whether edges are smoothed.
    static void SetMSAA(bool enabled);

    void OnReady() override;

private:
    void Update();
    void DecideAtStart();
    void Step(int levels);
    bool IsSmooth() const;

    Inject<OptimizationConfigs> _optimizationConfigs{this};
    /// A short window, so that a slow stretch shows soon.
    VornGames::Framework::Optimization::FPSCalculator _fpsCounter{60};
    /// Of this run, not of the process: after a restart the counter is empty again, and would read as a slow device.
    std::int64_t _frames = 0;
    std::int64_t _frameWhenQualityUpdated = 0;
    bool _isQualitySetAtStart = false;
};

} // namespace App
