#pragma once

#include "ads_privacy/ads/IAdProvider.h"
#include "ads_privacy/ads/pacing/InterstitialAdDisplayConditions.h"
#include "ads_privacy/ads/promotion/VornPortfolioAd.h"
#include "ads_privacy/ads/units/AppOpenAd.h"
#include "ads_privacy/ads/units/BannerAd.h"
#include "ads_privacy/ads/units/RewardedVideoAd.h"
#include "ads_privacy/ads/units/VornInterstitialAd.h"
#include "ads_privacy/privacy/IPrivacyProvider.h"
#include "backend/session/ISessionProvider.h"
#include "framework/container/DiContainer.h"
#include "framework/lifecycle/Initializers.h"
#include "framework/rating/IRatingProvider.h"

namespace VornGames::Framework::Ads {

/// Decides whether an ad may be shown, hands the request to the unit of its format, and makes a task of the outcome.
/// A subclass supplies the ad network. It lives for the process: loaded ads and pacing outlast a restart.
class AdService : public Object, public IAdProvider, public IAdServiceInitializer {
public:
    struct Dependencies {
        Ref<Configs::VornFrameworkConfigs> configs;
        Ref<Analytics::IVornAnalyticsProvider> analytics;
        Ref<Rating::IRatingProvider> rating;
        Ref<VornHalyx::ISessionProvider> session;
        Ref<VornHalyx::Privacy::IPrivacyProvider> privacy;
        /// Absent where there is no cross-promotion.
        Ref<Halyx::IAdViewFactory> promotionViews;
    };

    /// All five are always there. One without an id never loads.
    struct Units {
        Owned<BannerAd> banner;
        Owned<VornInterstitialAd> interstitial;
        Owned<RewardedVideoAd> rewarded;
        Owned<AppOpenAd> appOpen;
        Owned<VornPortfolioAd> portfolio;
    };

    using AppOpenPlacement = AppOpenAdDisplayConditions::Placement;

    bool IsReady() const override { return _isSdkInitialized; }
    /// Fails while the player is not logged in.
    Task<> InitAsync() override;

    bool HasRewardedVideo(const std::string& placement) const override { return _units.rewarded->IsLoaded(placement); }
    Task<bool> ShowRewarded(const std::string& placement, const Extras& extras) override;

    bool HasInterstitial(const std::string& placement) const override {
        return _units.interstitial->IsLoaded(placement);
    }
    bool CanShowInterstitial(const std::string& placement) const override;
    Task<bool> ShowInterstitial(const std::string& placement, bool shouldCheckRating, const Extras& extras) override;
    void IncreaseInterstitialCounter() override { _interstitialConditions.IncreaseInterstitialCounter(); }
    void AddCustomInterstitialCondition(Owner owner, std::function<bool()> condition) override;

    bool HasAppOpen(const std::string& placement) const override { return _units.appOpen->IsLoaded(placement); }
    bool WillShowAppOpen(AppOpenPlacement placement) const override;
    bool CanShowAppOpen(AppOpenPlacement placement, const std::string& adUnitPlacement) const override;
    Task<bool> ShowAppOpen(AppOpenPlacement placement, const std::string& adUnitPlacement,
                           const Extras& extras) override;

    bool HasPortfolio(const std::string& placement) const override { return _units.portfolio->IsLoaded(placement); }
    void ShowPortfolio(const std::string& placement, Callback<bool> onComplete, const Callback<>& onStart,
                       const Extras& extras) override;

    void InitializeBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void StartAutoRefresh() override { _units.banner->StartAutoRefresh(); }
    void StopAutoRefresh() override { _units.banner->StopAutoRefresh(); }
    bool IsBannerShowing() const override { return _units.banner->IsShowing(); }
    bool IsBannerLoaded() const override { return _bannerHeights.has_value(); }
    std::optional<float> TryGetBannerHeight(bool appendSafeArea) const override;

    int GetSecondsSinceLastAd() const override;
    void EnablePremium() override;
    void DestroyAds() override;

    Task<bool> ForceToShowInterstitial() override;
    Task<bool> ForceToShowAppOpen() override;

protected:
    /// `tag` is for the log.
    AdService(std::string_view tag, Dependencies dependencies, Units units);

    /// For the subclass to call, once, when its SDK is up.
    virtual void OnInitialized();
    void Log(std::string_view message) const { Common::VornLog::Log(_tag, message); }

    const Dependencies _services;
    const Units _units;

private:
    struct BannerHeights {
        float plain;
        float withSafeArea;
    };

    bool IsBlocked() const;
    /// Whether the banner is to be shown once the SDK is up, as far as is known now.
    bool WillShowBanner() const;
    /// Why none can be shown, for the log; nothing when one can.
    std::optional<std::string_view> FindInterstitialObstacle(const std::string& placement) const;
    Task<bool> Refuse(std::string_view reason, const Event<bool>& shownEvent) const;
    Task<bool> Skip(std::string_view note, const Event<bool>& shownEvent) const;
    /// `onComplete` hears the result before those who await it.
    Task<bool> Run(FullScreenAd& unit, const std::string& placement, const Extras& extras,
                   Callback<bool> onComplete = {});
    void ResetAudio() const;

    void ConnectHalyxAds();
    void OnPlacementResized(const std::string& placement, int width, int height);

    std::string_view _tag;
    InterstitialAdDisplayConditions _interstitialConditions;
    AppOpenAdDisplayConditions _appOpenConditions;
    Owned<Halyx::Ads> _halyxAds;
    std::optional<UtcTime> _lastAdShowTime;
    std::optional<BannerHeights> _bannerHeights;
    /// What the game last asked for, which holds over the configuration once there is a banner.
    std::optional<bool> _bannerShouldShow;
    bool _isSdkInitialized = false;
};

} // namespace VornGames::Framework::Ads
