#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Ease.h"

namespace Game {

/// Both are called even when the request is cut short by a weightier one.
struct TimeScaleInfo {
    Callback<> OnEnterComplete;
    /// Only for a request that `HasExit`.
    Callback<> OnExitComplete;
};

/// A request for slow motion, or for its end. Its durations are real seconds.
struct TimeScaleData {
    /// A request with a higher one completes the running one at once.
    int Priority = 0;
    float TimeScale = 1;
    float EnterDuration = 1;
    Ease EnterEase = Ease::Linear;

    bool HasExit = false;
    float ExitDelay = 3;
    float ExitTimeScale = 1;
    float ExitDuration = 1;
    Ease ExitEase = Ease::Linear;

    void Play(TimeScaleInfo info = {}) const;

    DESCRIBE(TimeScaleData, (), Priority, TimeScale, EnterDuration, EnterEase, HasExit, ExitDelay, ExitTimeScale,
             ExitDuration, ExitEase)
};

} // namespace Game
