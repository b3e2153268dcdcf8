#include "app/ui_framework/helpers/PreLoadingService.h"

#include "app/ui_framework/helpers/PreLoadingScreen.h"
#include "app/ui_framework/screens/UIFrame.h"

namespace Kto::UI {

void PreLoadingService::AddLoadTask(std::function<Task<>()> taskFactory, std::function<bool()> condition) {
    Load(std::move(taskFactory), std::move(condition)).Forget();
}

Task<> PreLoadingService::Load(std::function<Task<>()> taskFactory, std::function<bool()> condition) {
    const int load = _nextLoad++;
    _pendingLoads.push_back(load);
    Track(load, taskFactory()).Forget();
    // A load that has ended by then needs no overlay, nor its condition asked again. The overlay is one of the frame's
    // screens, so a load that starts while the frame is still listing them (a screen's card made in the listing) waits
    // for the list to be whole.
    co_await Wait::Until([this, load, condition = std::move(condition)] {
        return !IsPending(load) || (_uiFrame->IsInitialized() && condition());
    });
    // Another load's overlay may already cover the screen; it stays up while this one pends.
    if (!IsPending(load) || _uiFrame->IsOpened<PreLoadingScreen>())
        co_return;
    if (!_uiFrame->IsRegistered<PreLoadingScreen>()) {
        Log::Warning("A load wants the loading overlay, but this scene's screens have none");
        co_return;
    }
    _uiFrame->Open<PreLoadingScreen>();
    AutoClose().Forget();
}

Task<> PreLoadingService::Track(int load, Task<> task) {
    try {
        co_await task;
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        // A load that failed is as finished as one that worked: it must not hold the player up, now or later.
        Log::Warning("A load behind the loading overlay failed: {}", error.what());
    }
    std::erase(_pendingLoads, load);
    if (_pendingLoads.empty())
        CloseOverlay();
}

Task<> PreLoadingService::AutoClose() {
    co_await Wait::Seconds(AutoCloseSeconds);
    CloseOverlay();
}

void PreLoadingService::CloseOverlay() {
    if (_uiFrame->IsOpened<PreLoadingScreen>())
        _uiFrame->Close<PreLoadingScreen>();
}

} // namespace Kto::UI
