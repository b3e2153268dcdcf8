#pragma once

#include "app/configs/ApplicationConfigs.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace App {

/// Restarts the game when it comes back from a long stay in the background, in which timers, offers and the session
/// will have gone stale.
class AppPauseListener : public Object, public IInjectionReady {
public:
    void OnReady() override;

private:
    void OnApplicationPause(bool paused);

    Inject<ApplicationConfigs> _applicationConfigs{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    /// Empty unless it has seen the game go to the background.
    std::optional<double> _pauseStartTime;
};

} // namespace App
