#pragma once

#include "ads_privacy/ads/pacing/AppOpenAdDisplayConditions.h"
#include "framework/analytics/Parameters.h"

namespace VornGames::Framework::Ads {

/// Values that are added to the analytics of one showing.
using Extras = Analytics::Parameters;

/// The one door to ads. A placement is the game's own name for the spot where an ad appears. A show that is refused or
/// impossible answers false at once; none throws.
class IAdProvider {
public:
    /// For testers: requests succeed at once, without an ad.
    bool IsRewardedSkipped = false;
    bool IsInterstitialSkipped = false;

    Event<bool> OnAppOpenAvailabilityChanged;
    Event<bool> OnRewardedAvailabilityChanged;
    Event<bool> OnInterstitialAvailabilityChanged;
    Event<bool> OnPortfolioAvailabilityChanged;
    /// The banner's height in pixels, without and with the inset at the bottom of the screen.
    Event<float, float> OnBannerLoaded;
    Event<> OnBannerFailed;
    // An ad raises these three times: true as it appears, then the result of the request, then false as it goes. A
    // refused request raises false.
    Event<bool> OnInterstitialShown;
    Event<bool> OnRewardedShown;
    Event<bool> OnAppOpenShown;

    virtual ~IAdProvider() = default;

    virtual bool IsReady() const = 0;
    /// Starts loading ads.
    virtual Task<> GameReadyToStart() = 0;

    virtual bool HasRewardedVideo(const std::string& placement) const = 0;
    /// True if the player earned the reward.
    virtual Task<bool> ShowRewarded(const std::string& placement, const Extras& extras = {}) = 0;

    virtual bool HasInterstitial(const std::string& placement) const = 0;
    virtual bool CanShowInterstitial(const std::string& placement) const = 0;
    /// With `shouldCheckRating`, a break that has no ad is offered to the rating prompt as a happy moment.
    virtual Task<bool> ShowInterstitial(const std::string& placement, bool shouldCheckRating = false,
                                        const Extras& extras = {}) = 0;
    /// Counts a game played.
    virtual void IncreaseInterstitialCounter() = 0;
    /// No interstitial is shown while the condition answers false. It ends with its owner.
    virtual void AddCustomInterstitialCondition(Owner owner, std::function<bool()> condition) = 0;

    virtual bool HasAppOpen(const std::string& placement) const = 0;
    /// Whether the rules allow one, loaded or not.
    virtual bool WillShowAppOpen(AppOpenAdDisplayConditions::Placement placement) const = 0;
    virtual bool CanShowAppOpen(AppOpenAdDisplayConditions::Placement placement,
                                const std::string& adUnitPlacement) const = 0;
    virtual Task<bool> ShowAppOpen(AppOpenAdDisplayConditions::Placement placement, const std::string& adUnitPlacement,
                                   const Extras& extras = {}) = 0;

    /// Portfolio ads promote the publisher's other games.
    virtual bool HasPortfolio(const std::string& placement) const = 0;
    virtual void ShowPortfolio(const std::string& placement, Callback<bool> onComplete = {},
                               const Callback<>& onStart = {}, const Extras& extras = {}) = 0;

    virtual void InitializeBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void StartAutoRefresh() = 0;
    virtual void StopAutoRefresh() = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual bool IsBannerLoaded() const = 0;
    /// In pixels; nothing until a height has been reported.
    virtual std::optional<float> TryGetBannerHeight(bool appendSafeArea) const = 0;

    /// App-open and forced ads do not count. The largest `int` before the first.
    virtual int GetSecondsSinceLastAd() const = 0;
    /// Ends banners and interstitials for good.
    virtual void EnablePremium() = 0;
    virtual void DestroyAds() = 0;
    virtual bool ShouldShowConsent() const = 0;
    virtual void SetConsent(bool consent) = 0;

    // For testers. Forced ads heed neither premium nor pacing.
    virtual Task<bool> ForceToShowInterstitial() = 0;
    virtual Task<bool> ForceToShowAppOpen() = 0;
    virtual void ShowMediationDebugger() {}
    virtual void ShowCreativeDebugger() {}
};

} // namespace VornGames::Framework::Ads
