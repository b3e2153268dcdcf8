#pragma once

#include "engine/Prelude.h"
#include "engine/base/Observable.h"

namespace VornGames::Framework {

/// The start-up, as the loading screen follows it.
class IVornFrameworkInitializer {
public:
    /// From 0 to 1; it rises as each loading step ends, and is 0 again at a restart.
    Observable<float> Progress;

    virtual ~IVornFrameworkInitializer() = default;

    virtual bool IsReady() const = 0;
    /// What to tell the player about the step that is running.
    virtual std::string GetCurrentLoadingStepScreenName() const = 0;
    /// The running step's own name, "halyx_session" say; empty before the first.
    virtual std::string GetCurrentLoadingStepName() const = 0;

    /// Runs the start-up. Ends as cancelled at `OnDispose`.
    virtual Task<> Init() = 0;
    /// Ends the running step and the retries of those that failed.
    virtual void OnDispose() = 0;
};

} // namespace VornGames::Framework
