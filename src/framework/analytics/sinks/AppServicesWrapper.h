#pragma once

#include "framework/analytics/sinks/AppEventsWrapper.h"
#include "framework/analytics/sinks/CrashReportingWrapper.h"
#include "framework/lifecycle/Initializers.h"

namespace VornGames::Framework::Analytics {

/// The loading step that starts the app services, and with them crash reports and app events. They stay up through
/// restarts. On a device that lacks them the game goes on without.
class AppServicesWrapper : public Object, public IAppServicesWrapperInitializer {
public:
    AppServicesWrapper(Ref<IAppServicesSdk> sdk, Ref<AppEventsWrapper> appEvents,
                       Ref<CrashReportingWrapper> crashReporting)
        : _sdk(std::move(sdk)), _appEvents(std::move(appEvents)), _crashReporting(std::move(crashReporting)) {}

    bool IsReady() const override { return _isReady; }
    Task<> InitAsync() override;

private:
    Ref<IAppServicesSdk> _sdk;
    Ref<AppEventsWrapper> _appEvents;
    Ref<CrashReportingWrapper> _crashReporting;
    bool _isReady = false;
};

} // namespace VornGames::Framework::Analytics
