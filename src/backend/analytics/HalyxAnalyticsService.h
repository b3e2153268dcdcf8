#pragma once

#include "backend/analytics/IHalyxAnalyticsProvider.h"
#include "backend/library/analytics/Analytics.h"
#include "backend/session/ISessionProvider.h"
#include "backend/store/IIAPProvider.h"
#include "framework/lifecycle/Initializers.h"
#include "framework/settings/VornFrameworkSettings.h"

namespace VornGames::Framework::VornHalyx {

/// Hands events to the backend, each with the user's properties. The same properties are the session's profile fields,
/// by which the backend picks the configuration. Events are dropped until it is ready; properties wait.
class HalyxAnalyticsService : public Object,
                              public IHalyxAnalyticsProvider,
                              public IHalyxAnalyticsInitializer,
                              public IVornFrameworkDisposable {
public:
    static constexpr const char* SaveKey = "Halyx.Profile.Fields.Save";

    HalyxAnalyticsService(Ref<VornFrameworkSettings> settings, Ref<ISessionProvider> sessionService,
                          Ref<IIAPProvider> iapProvider);

    Task<> InitAsync() override;
    bool IsReady() const override { return bool{_analytics}; }
    void Dispose() override { _analytics.Reset(); }

    void TrackEvent(const std::string& eventName, const Analytics::Parameters& parameters) override;
    void TrackEvent(const std::string& eventName) override { TrackEvent(eventName, {}); }
    void SetUserProperty(const std::string& property, const Json& value, bool refreshCatalog) override;
    void SetUserProperties(const Analytics::Parameters& properties, bool refreshCatalog) override;
    void LogPostInstallEvent(const std::string& eventName) override;

private:
    Analytics::Parameters LoadProfileFields() const;

    Ref<VornFrameworkSettings> _frameworkSettings;
    Ref<ISessionProvider> _sessionService;
    Ref<IIAPProvider> _iapProvider;
    Owned<Halyx::Analytics> _analytics;
    Analytics::Parameters _userProperties;
    /// Those set one by one before it was ready. The first value of each counts.
    Analytics::Parameters _userPropertiesToSet;
};

} // namespace VornGames::Framework::VornHalyx
