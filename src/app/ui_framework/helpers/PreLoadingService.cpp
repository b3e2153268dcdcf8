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
    // A load that has ended by then needs no overlay, nor its condition asked again.
    co_await Wait::Until([this, load, condition = std::move(condition)] {
        return std::ranges::find(_pendingLoads, load) == _pendingLoads.end() || condition();
    });
    if (HasPendingLoads() && !_uiFrame->IsOpened<PreLoadingScreen>()) {
        _uiFrame->Open<PreLoadingScreen>();
        AutoClose().Forget();
    }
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
