/*
 * Puts itself in the place of the analytics service when it is made, so code under test reports to
 * it without knowing. Both TrackEvent overloads end in one store, where each call adds its
 * parameters as JSON under the event's name, and a test reads them back through GetEvents. User
 * properties set one at a time go to a public field instead. The remaining analytics calls are
 * accepted and leave no trace, so a test cannot check them here.
 */
#pragma once

#include "framework/analytics/IVornAnalyticsProvider.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Testing {

/// A framework that has nothing but analytics, and remembers what that is told.
class RecordingGateway : public Object,
                         public VornGames::Framework::IVornFrameworkGateway,
                         public VornGames::Framework::Analytics::IVornAnalyticsProvider {
public:
    using Parameters = VornGames::Framework::Analytics::Parameters;

    // In this class SetUserProperty alone fills it. What goes through the bulk SetUserProperties
    // is dropped and does not show up here.
    Parameters userProperties;

    // Returns a copy in the order of tracking, so a list fetched earlier does not grow and has to
    // be fetched again. A name not yet tracked gives an empty list.
    std::vector<Json> GetEvents(std::string_view name) const { return _events.GetOr(name, {}); }

    bool IsReady() const override { return true; }
    void Restart() override { OnBeforeRestart.Raise(); }

    // Goes through the other overload, so an event without parameters still adds an entry and the
    // size of the list counts the calls.
    void TrackEvent(const std::string& name) override { TrackEvent(name, {}); }
    void TrackEvent(const std::string& name, const Parameters& parameters) override {
        _events[name].push_back(ToJson(parameters));
    }
    void SetUserProperty(const std::string& name, const Json& value, bool) override { userProperties.Set(name, value); }

private:
    using GameEvent = VornGames::Framework::Analytics::GameEvent;
    using ImpressionData = VornGames::Framework::Analytics::ImpressionData;
    using ProgressionEvent = VornGames::Framework::Analytics::ProgressionEvent;

    // Has to run before the code under test looks for analytics. A second gateway made later takes
    // the place of the first.
    void OnMade() override { Services.VornAnalytics = this; }

    std::string GetFirstOpenTime() const override { return "0"; }
    void OnGamePlayed(const GameEvent&, bool) override {}
    void TrackProgression(const std::string&, const ProgressionEvent&) override {}
    void TrackLogProgress(const std::string&, int) override {}
    void LogPostInstallEvent(const std::string&) override {}
    void TrackCrash(const std::exception&) override {}
    void SetUserProperties(const Parameters&, bool) override {}
    void SetCurrentScene(const std::string&) override {}
    void SetLevelId(int, const std::string&) override {}
    void SetConsent(bool) override {}
    void OnGameStarted(const GameEvent&) override {}
    void OnGamePlayed(GameEvent) override {}
    void OnApplicationPaused(bool) override {}
    void OnBannerShow(const ImpressionData&) override {}
    void OnBannerClick(const ImpressionData&) override {}
    void OnInterstitialShown(const ImpressionData&) override {}
    void OnInterstitialClicked(const ImpressionData&) override {}
    void OnAppOpenShown(const ImpressionData&) override {}
    void OnAppOpenClicked(const ImpressionData&) override {}
    void OnRewardedShown(const ImpressionData&) override {}
    void OnRewardedClicked(const ImpressionData&) override {}
    void OnPortfolioShown(const std::string&) override {}
    void OnRewardedShown(const std::string&, const Parameters&) override {}
    void OnMediationImpressionTracked(double, const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&, const Parameters&) override {}
    void OnHalyxImpressionTracked(double, const std::string&, const std::string&, const std::string&,
                                  const std::string&, const Parameters&) override {}
    void OnOtherNetworkImpressionTracked(double, const std::string&, const std::string&, const std::string&,
                                         const std::string&, const Parameters&) override {}

    OrderedMap<std::string, std::vector<Json>> _events;
};

} // namespace Testing
