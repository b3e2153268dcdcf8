#pragma once

#include "framework/analytics/sinks/IAppServices.h"

namespace VornGames::Framework::Analytics {

/// Tells the crash reporter what the game was doing. What comes before `Init` is dropped.
class CrashReportingWrapper : public Object {
public:
    explicit CrashReportingWrapper(Ref<ICrashReporter> reporter) : _reporter(std::move(reporter)) {}

    void Init();
    /// With consent, reports carry the device's advertising id, if it has one.
    void InitKeys(bool consent);

    void SetCustomKey(const std::string& key, const std::string& value);
    void SetLevelKey(const std::string& levelNumber) { SetCustomKey("levelNumber", levelNumber); }
    void SetLevelIdKey(const std::string& levelId) { SetCustomKey("levelId", levelId); }
    void LogException(const std::exception& exception);

private:
    Ref<ICrashReporter> _reporter;
    bool _isInitialized = false;
};

} // namespace VornGames::Framework::Analytics
