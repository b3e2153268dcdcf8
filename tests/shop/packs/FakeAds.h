/*
 * Stands in for the ad provider so that a test decides when a rewarded ad ends and how. A show
 * records its placement and hands out a task that stays open; the test sees it through `IsShowing`
 * and completes it with `Finish`. The rest of the interface is inert: other ads are never there,
 * and asking for one gives a finished task holding false, so code that awaits it goes on at once.
 */
#pragma once

#include "ads_privacy/ads/IAdProvider.h"

namespace Testing {

/// Rewarded ads that the test answers: each show waits until `Finish` says whether it was watched to its end.
class FakeAds : public Object, public VornGames::Framework::Ads::IAdProvider {
public:
    using Extras = VornGames::Framework::Ads::Extras;

    // Answers for every placement alike. `ShowRewarded` does not look at it, so the code under
    // test has to ask first.
    bool hasRewarded = true;
    std::vector<std::string> shownPlacements;

    bool IsShowing() const { return _showing.has_value(); }
    // Call this only while an ad is showing, as the empty optional is dereferenced otherwise. The
    // source is taken out before it completes, so code resumed by `Complete` already finds no ad
    // showing and can start the next one without having its source wiped.
    void Finish(bool watched) { std::exchange(_showing, std::nullopt)->Complete(watched); }

    bool HasRewardedVideo(const std::string&) const override { return hasRewarded; }
    Task<bool> ShowRewarded(const std::string& placement, const Extras&) override {
        shownPlacements.push_back(placement);
        // Holds one ad at a time: a second show replaces the waiting source, and `Finish` would
        // then answer only the newer one.
        return _showing.emplace().GetTask();
    }

private:
    using Placement = VornGames::Framework::Ads::AppOpenAdDisplayConditions::Placement;

    // The overrides from here on are private, yet code that holds the provider through its
    // interface can still call them.
    bool IsReady() const override { return true; }
    Task<> GameReadyToStart() override { return Task<>::Completed(); }
    bool HasInterstitial(const std::string&) const override { return false; }
    bool CanShowInterstitial(const std::string&) const override { return false; }
    Task<bool> ShowInterstitial(const std::string&, bool, const Extras&) override { return Refuse(); }
    void IncreaseInterstitialCounter() override {}
    void AddCustomInterstitialCondition(Owner, std::function<bool()>) override {}
    bool HasAppOpen(const std::string&) const override { return false; }
    bool WillShowAppOpen(Placement) const override { return false; }
    bool CanShowAppOpen(Placement, const std::string&) const override { return false; }
    Task<bool> ShowAppOpen(Placement, const std::string&, const Extras&) override { return Refuse(); }
    bool HasPortfolio(const std::string&) const override { return false; }
    // Neither callback is run, so code that waits for one of them would wait on.
    void ShowPortfolio(const std::string&, Callback<bool>, const Callback<>&, const Extras&) override {}
    void InitializeBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void StartAutoRefresh() override {}
    void StopAutoRefresh() override {}
    bool IsBannerShowing() const override { return false; }
    bool IsBannerLoaded() const override { return false; }
    std::optional<float> TryGetBannerHeight(bool) const override { return std::nullopt; }
    // The largest value reads as an ad long ago, so a minimum pause between ads counts as over.
    int GetSecondsSinceLastAd() const override { return std::numeric_limits<int>::max(); }
    void EnablePremium() override {}
    void DestroyAds() override {}
    bool ShouldShowConsent() const override { return false; }
    void SetConsent(bool) override {}
    Task<bool> ForceToShowInterstitial() override { return Refuse(); }
    Task<bool> ForceToShowAppOpen() override { return Refuse(); }

    static Task<bool> Refuse() { return Task<bool>::Completed(false); }

    std::optional<TaskSource<bool>> _showing;
};

} // namespace Testing
