/*
 * Forwards to the crash reporter once Init has run, and switches collection on a single time
 * however often Init is called.
 */
#include "framework/analytics/sinks/CrashReportingWrapper.h"

#include "engine/platform/device/DeviceInfo.h"

namespace VornGames::Framework::Analytics {

void CrashReportingWrapper::Init() {
    if (!std::exchange(_isInitialized, true))
        _reporter->SetCollectionEnabled(true);
}

// Has an effect only after Init; an earlier call is not remembered and must be repeated. An empty
// advertising id is not sent as a user id.
void CrashReportingWrapper::InitKeys(bool consent) {
    const std::string& advertisingId = System<DeviceInfo>().advertisingId;
    if (_isInitialized && consent && !advertisingId.empty())
        _reporter->SetUserId(advertisingId);
}

void CrashReportingWrapper::SetCustomKey(const std::string& key, const std::string& value) {
    if (_isInitialized)
        _reporter->SetCustomKey(key, value);
}

void CrashReportingWrapper::LogException(const std::exception& exception) {
    if (_isInitialized)
        _reporter->LogException(exception);
}

} // namespace VornGames::Framework::Analytics
