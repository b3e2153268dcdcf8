/*
 * Starts crash reporting and app events once no dependency is missing. Otherwise it logs an error
 * and completes normally: IsReady stays false, both wrappers stay uninitialized, and a later call
 * checks again.
 */
#include "framework/analytics/sinks/AppServicesWrapper.h"

#include "framework/logging/VornLog.h"

namespace VornGames::Framework::Analytics {

Task<> AppServicesWrapper::InitAsync() {
    constexpr std::string_view TAG = "AppServicesWrapper";
    if (_isReady)
        co_return;
    if (const auto missing = co_await _sdk->CheckAndFixDependencies()) {
        Common::VornLog::LogError(TAG, "Could not resolve all of the app services' dependencies: {}", *missing);
        co_return;
    }
    _isReady = _sdk->HasDefaultApp();
    Common::VornLog::Log(TAG, "The app services are ready to use");
    _crashReporting->Init();
    _appEvents->Init();
}

} // namespace VornGames::Framework::Analytics
