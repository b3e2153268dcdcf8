/*
 * Declares the entry point through which game, ad and application callbacks become calls on the
 * analytics sinks. The banner, interstitial, app-open and rewarded callbacks that carry
 * ImpressionData each reduce to a TrackAd call with an action and an ad type, so a change to their
 * handling belongs there. An event without parameters takes the path of one with parameters, while
 * post-install events and exceptions go straight to a single sink. Played time is kept per started
 * level, beside a flag that pausing clears.
 */
#pragma once

#include "backend/analytics/IHalyxAnalyticsProvider.h"
#include "backend/configuration/IAppConfigurationProvider.h"
#include "framework/analytics/DayIndexTracker.h"
#include "framework/analytics/IVornAnalyticsProvider.h"
#include "framework/analytics/sinks/AnalyticsSdkWrapper.h"
#include "framework/analytics/sinks/AppEventsWrapper.h"
#include "framework/analytics/sinks/CrashReportingWrapper.h"
#include "framework/lifecycle/Initializers.h"

namespace VornGames::Framework::Analytics {

/// Fans events and user properties out to the four sinks, and adds those that describe the install. It waits for none
/// of them: each sink queues or drops what comes before it is ready.
class VornAnalytics : public Object, public IVornAnalyticsProvider, public IVornAnalyticsInitializer {
public:
    VornAnalytics(Ref<VornFrameworkSettings> settings, Owned<DayIndexTracker> dayIndexTracker,
                  Ref<AnalyticsSdkWrapper> sdk, Ref<AppEventsWrapper> appEvents,
                  Ref<CrashReportingWrapper> crashReporting, Ref<VornHalyx::IHalyxAnalyticsProvider> halyxAnalytics,
                  Ref<VornHalyx::IAppConfigurationProvider> appConfiguration);

    bool IsReady() const override { return _isReady; }
    Task<> InitAsync() override;
    // Asks the class, not `_dayIndexTracker`, so the answer does not depend on the state of this
    // object.
    std::string GetFirstOpenTime() const override { return DayIndexTracker::GetFirstOpenTime(); }

    void TrackEvent(const std::string& eventName, const Parameters& parameters) override;
    void TrackEvent(const std::string& eventName) override { TrackEvent(eventName, {}); }
    void TrackProgression(const std::string& eventName, const ProgressionEvent& progressionEvent) override;
    void TrackLogProgress(const std::string& progress, int status) override;
    // Goes to Halyx alone; the analytics SDK, app events and crash reports do not see it.
    void LogPostInstallEvent(const std::string& eventName) override { _halyxAnalytics->LogPostInstallEvent(eventName); }
    // Makes no analytics event. An exception that comes before CrashReportingWrapper::Init is
    // dropped, not kept for later.
    void TrackCrash(const std::exception& exception) override { _crashReporting->LogException(exception); }

    void SetUserProperty(const std::string& property, const Json& value, bool refreshCatalog) override;
    void SetUserProperties(const Parameters& properties, bool refreshCatalog) override;
    void SetCurrentScene(const std::string& scene) override;
    void SetLevelId(int levelIndex, const std::string& levelId) override;
    void SetConsent(bool consent) override;

    void OnGameStarted(const GameEvent& gameEvent) override;
    // Taken by value, unlike in OnGameStarted, so the copy can be changed without touching the
    // caller's event.
    void OnGamePlayed(GameEvent gameEvent) override;
    // The flag starts false, so it takes a call with `paused` false to raise it; a pause lowers it
    // again.
    void OnApplicationPaused(bool paused) override { _canCount = !paused; }

    using IVornAnalyticsProvider::OnInterstitialShown;
    void OnBannerShow(const ImpressionData& data) override { TrackAd(AdAction::Show, AdType::Banner, data); }
    void OnBannerClick(const ImpressionData& data) override { TrackAd(AdAction::Clicked, AdType::Banner, data); }
    // The using declaration above keeps the base class's other overloads callable on this type;
    // without it this override would hide them.
    void OnInterstitialShown(const ImpressionData& data) override {
        TrackAd(AdAction::Show, AdType::Interstitial, data);
    }
    void OnInterstitialClicked(const ImpressionData& data) override {
        TrackAd(AdAction::Clicked, AdType::Interstitial, data);
    }
    void OnAppOpenShown(const ImpressionData& data) override { TrackAd(AdAction::Show, AdType::AppOpen, data); }
    void OnAppOpenClicked(const ImpressionData& data) override { TrackAd(AdAction::Clicked, AdType::AppOpen, data); }
    // Chosen by argument type: ImpressionData leads to TrackAd, whereas a placement with extras
    // picks the other overload.
    void OnRewardedShown(const ImpressionData& data) override { TrackAd(AdAction::Show, AdType::RewardedVideo, data); }
    void OnRewardedClicked(const ImpressionData& data) override {
        TrackAd(AdAction::Clicked, AdType::RewardedVideo, data);
    }
    void OnPortfolioShown(const std::string& placement) override;
    void OnRewardedShown(const std::string& placement, const Parameters& extras) override;

    // The five names in the middle are all strings, so swapped arguments still compile. The two
    // callbacks below have no `adType`, which shifts the placement one position forward.
    void OnMediationImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnitId,
                                      const std::string& adType, const std::string& placement,
                                      const std::string& placementName, const Parameters& extras) override;
    void OnHalyxImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnit,
                                  const std::string& placement, const std::string& placementName,
                                  const Parameters& extras) override;
    void OnOtherNetworkImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnit,
                                         const std::string& placement, const std::string& placementName,
                                         const Parameters& extras) override;

protected:
    void OnMade() override;

private:
    /// How long a level that has started has been played.
    struct CustomDuration {
        // Has no default, so an entry must be created with its level: {3, "a"} gives level 3 with
        // a duration of 0.
        int levelIndex;
        std::string levelId;
        float duration = 0;
    };

    void Tick();
    void HandleConfigSet();
    void DescribeInstall();
    void UpdateInternetStatus();
    // The optional keeps "no duration known" apart from a duration of 0.
    std::optional<float> TakeDuration(const GameEvent& gameEvent);
    void TrackAd(AdAction action, AdType type, const ImpressionData& data);
    void TrackImpression(const ImpressionData& data);

    Ref<VornFrameworkSettings> _settings;
    Owned<DayIndexTracker> _dayIndexTracker;
    // PrepareAnalyticsSdk has to come before Init on this sink: Init applies the consent to the
    // diagnostics flag, and a later preparation would switch it off again.
    Ref<AnalyticsSdkWrapper> _sdk;
    // AppServicesWrapper starts sinks of this type and the next. Calls made here before that are
    // harmless but lost, except for a consent, which AppEventsWrapper remembers.
    Ref<AppEventsWrapper> _appEvents;
    Ref<CrashReportingWrapper> _crashReporting;
    Ref<VornHalyx::IHalyxAnalyticsProvider> _halyxAnalytics;
    Ref<VornHalyx::IAppConfigurationProvider> _appConfiguration;

    std::vector<CustomDuration> _durations;
    std::string _lastInternetStatus;
    /// Kept, so that a restart does not undo a refusal.
    bool _hasConsent = true;
    bool _canCount = false;
    bool _isReady = false;
};

} // namespace VornGames::Framework::Analytics
