#pragma once

#include "framework/analytics/ImpressionData.h"
#include "framework/analytics/ProgressionEvent.h"

namespace VornGames::Framework::Analytics {

/// The one door to analytics, behind which events go to every sink. It can be called at any time.
class IVornAnalyticsProvider {
public:
    /// Raised for every impression that earned something.
    Event<const ImpressionData&> OnImpressionTracked;

    virtual ~IVornAnalyticsProvider() = default;

    /// Seconds since the epoch, as text; "0" before the first start.
    virtual std::string GetFirstOpenTime() const = 0;

    /// Each value reaches the sinks as its JSON text. A null or empty one is an error, and is left out.
    virtual void TrackEvent(const std::string& eventName, const Parameters& parameters) = 0;
    virtual void TrackEvent(const std::string& eventName) = 0;
    virtual void TrackProgression(const std::string& eventName, const ProgressionEvent& progressionEvent) = 0;
    /// How loading is getting on: 0 for started, 1 for completed, 2 for failed.
    virtual void TrackLogProgress(const std::string& progress, int status) = 0;
    virtual void LogPostInstallEvent(const std::string& eventName) = 0;
    virtual void TrackCrash(const std::exception& exception) = 0;

    virtual void SetUserProperty(const std::string& property, const Json& value, bool refreshCatalog) = 0;
    virtual void SetUserProperties(const Parameters& properties, bool refreshCatalog) = 0;
    virtual void SetCurrentScene(const std::string& scene) = 0;
    virtual void SetLevelId(int levelIndex, const std::string& levelId) = 0;
    virtual void SetConsent(bool consent) = 0;

    /// Starts the level's timer.
    virtual void OnGameStarted(const GameEvent& gameEvent) = 0;
    /// An event without a duration takes that of the level's timer.
    virtual void OnGamePlayed(GameEvent gameEvent) = 0;
    virtual void OnApplicationPaused(bool paused) = 0;

    virtual void OnBannerShow(const ImpressionData& data) = 0;
    virtual void OnBannerClick(const ImpressionData& data) = 0;
    virtual void OnInterstitialShown(const ImpressionData& data) = 0;
    virtual void OnInterstitialClicked(const ImpressionData& data) = 0;
    virtual void OnAppOpenShown(const ImpressionData& data) = 0;
    virtual void OnAppOpenClicked(const ImpressionData& data) = 0;
    virtual void OnRewardedShown(const ImpressionData& data) = 0;
    virtual void OnRewardedClicked(const ImpressionData& data) = 0;
    virtual void OnPortfolioShown(const std::string& placement) = 0;
    /// Here and in the impressions below, an extra that repeats one of the event's own keys throws.
    virtual void OnRewardedShown(const std::string& placement, const Parameters& extras) = 0;

    // `placementName` is the game's name for the place of the ad, and is what gets sent; `placement` is the network's.
    virtual void OnMediationImpressionTracked(double revenue, const std::string& networkName,
                                              const std::string& adUnitId, const std::string& adType,
                                              const std::string& placement, const std::string& placementName,
                                              const Parameters& extras) = 0;
    virtual void OnHalyxImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnit,
                                          const std::string& placement, const std::string& placementName,
                                          const Parameters& extras) = 0;
    virtual void OnOtherNetworkImpressionTracked(double revenue, const std::string& networkName,
                                                 const std::string& adUnit, const std::string& placement,
                                                 const std::string& placementName, const Parameters& extras) = 0;

    // The ads report these too, but no sink wants them.
    virtual void OnBannerRefresh() {}
    virtual void OnInterstitialShown(const std::string& /*placement*/) {}
    virtual void OnRewardedComplete(const std::string& /*placement*/) {}
};

} // namespace VornGames::Framework::Analytics
