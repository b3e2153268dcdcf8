/*
 * Waits in turn for the configuration and for two tutorials to have been shown, then polls the
 * connection and opens the no-internet screen when it is gone. The watch ends with that.
 */
#include "app/shell/restart/NetworkService.h"

#include "app/shell/restart/NoInternetScreen.h"
#include "backend/session/ISessionProvider.h"

namespace App {

Task<> NetworkService::Watch() {
    if (!co_await CheckInternetConnection())
        co_return;
    co_await WaitCustomRequirements();
    co_await CheckForInternet();
}

Task<bool> NetworkService::CheckInternetConnection() {
    constexpr double LongestWaitForConfiguration = 10;
    const double deadline = Time::GetTime() + LongestWaitForConfiguration;
    // After ten seconds without a ready gateway it goes on with whatever the configuration holds
    // by then.
    co_await Wait::Until([this, deadline] { return _gateway->IsReady() || Time::GetTime() >= deadline; });
    co_return _applicationConfigs->GetData().checkInternetConnection;
}

Task<> NetworkService::WaitCustomRequirements() {
    // Both flags have to be true before the watch goes on, in whichever order they are set.
    for (const char* key : {ChestQueueTutorialKey, EquipGearTutorialKey})
        co_await Wait::Until([wasShown = _savableDataFactory->Create(key, false)] { return wasShown.Get(); });
}

Task<> NetworkService::CheckForInternet() {
    constexpr double FirstCheck = 1;
    constexpr double Interval = 2;
    co_await Wait::Seconds(FirstCheck);
    // A screen that is already open keeps the loop going, so a second one is not opened on top of
    // it.
    while (_gateway->Services.Session->HasInternetReachability() || _uiFrame->IsOpened<NoInternetScreen>())
        co_await Wait::Seconds(Interval);
    _uiFrame->Open<NoInternetScreen>();
}

} // namespace App
