/*
 * Times each stay in the background and has the gateway restart the game if it lasted long enough;
 * the pause subscription is dropped before a restart.
 */
#include "app/shell/restart/AppPauseListener.h"

#include "engine/runtime/Application.h"

namespace App {

void AppPauseListener::OnReady() {
    Application::Get().OnPause.Subscribe(this, &AppPauseListener::OnApplicationPause);
    _gateway->OnBeforeRestart.Subscribe(this, [this] { Application::Get().OnPause.Unsubscribe(this); });
}

void AppPauseListener::OnApplicationPause(bool paused) {
    const double now = Clock::GetRealTime();
    // Coming back clears the start time, so a second resume without a pause in between finds none
    // and does not restart.
    const std::optional<double> start = std::exchange(_pauseStartTime, paused ? std::optional{now} : std::nullopt);
    if (!paused && start && static_cast<float>(now - *start) >= _applicationConfigs->GetData().applicationPauseDuration)
        _gateway->Restart();
}

} // namespace App
