/*
 * Gates ads by premium status, pacing and load state, then hands them to the unit of their format.
 * A full-screen request either ends in Refuse or Skip, which answer at once, or goes to Run, which
 * ties the unit's completion to the returned task. Completion callbacks feed the pacing rules, so
 * one ad's outcome bears on the next. Banner calls made before the SDK is up are kept in
 * `_bannerShouldShow` and applied by InitializeBanner. InitAsync has to make `_halyxAds` before
 * OnInitialized runs, because ConnectHalyxAds dereferences it.
 */
#include "ads_privacy/ads/AdService.h"

#include "engine/audio/Audio.h"
#include "framework/common/VornFrameworkData.h"
#include "framework/utilities/PixelPointUtils.h"

namespace VornGames::Framework::Ads {

// Both condition objects take `_services.configs`, the member, because the `dependencies`
// parameter has been moved from by then. This relies on `_services` being declared before them in
// the class. `_tag` is a view, so the text passed in must outlive the service, as a literal does.
AdService::AdService(std::string_view tag, Dependencies dependencies, Units units)
    : _services(std::move(dependencies)),
      _units(std::move(units)),
      _tag(tag),
      _interstitialConditions(_services.configs),
      _appOpenConditions(_services.configs) {}

Task<> AdService::InitAsync() {
    // Near the end of loading, before the menu shows: laid out around the banner from the start, it does not move
    // when the banner comes.
    if (WillShowBanner())
        _units.banner->KeepSpace();
    _halyxAds = Make<Halyx::Ads>(_services.session->Get()->GetAdaptee(), _services.promotionViews);
    // If the SDK came up before this call, OnInitialized has already run and will not connect the
    // new object, so it is done here. Otherwise OnInitialized connects it later.
    if (_isSdkInitialized)
        ConnectHalyxAds();

    using enum Halyx::TrackingAuthorization::Status;
    const auto tracking = _services.privacy->GetTrackingStatus();
    SetConsent(tracking == NotDetermined || tracking == Authorized);
    co_return;
}

void AdService::OnInitialized() {
    _isSdkInitialized = true;
    _units.portfolio->OnAvailabilityChanged.Subscribe(
        this, [this](bool isLoaded) { OnPortfolioAvailabilityChanged.Raise(isLoaded); });
    ConnectHalyxAds();
}

void AdService::ConnectHalyxAds() {
    _units.portfolio->SetAds(_halyxAds);
    _halyxAds->SetSizeChangedHandler({this, &AdService::OnPlacementResized});
}

Task<bool> AdService::ShowRewarded(const std::string& placement, const Extras& extras) {
    if (IsRewardedSkipped)
        return Skip("Tester skipped rewarded video.", OnRewardedShown);
    // Premium players may watch these too: it is they who ask, for the reward.
    if (_units.rewarded->IsRunning())
        return Refuse("A rewarded video ad is running already.", OnRewardedShown);
    if (!HasRewardedVideo(placement))
        return Refuse("Rewarded video ad is not loaded yet.", OnRewardedShown);

    Log("Displaying a rewarded video ad ...");
    // Taken as the ad starts, so its running time is part of what GetSecondsSinceLastAd returns.
    _lastAdShowTime = Clock::GetUtcNow();
    // Pacing is updated and the audio reset before the event is raised, so a listener that asks
    // for another ad at once is judged by the new state.
    const auto onComplete = [this](bool isRewarded) {
        _interstitialConditions.RewardedVideoDisplayed(isRewarded);
        _appOpenConditions.OnRewardedVideoShown(isRewarded);
        ResetAudio();
        OnRewardedShown.Raise(isRewarded);
    };
    return Run(*_units.rewarded, placement, extras, {this, onComplete});
}

bool AdService::CanShowInterstitial(const std::string& placement) const {
    return !FindInterstitialObstacle(placement);
}

Task<bool> AdService::ShowInterstitial(const std::string& placement, bool shouldCheckRating, const Extras& extras) {
    if (IsInterstitialSkipped)
        return Skip("Tester skipped interstitial video.", OnInterstitialShown);

    // Looked up once, before the rating prompt gets its turn, so that the prompt and the refusal
    // below act on the same answer.
    const auto obstacle = FindInterstitialObstacle(placement);
    // Nobody is asked for a rating next to an ad.
    if (shouldCheckRating && _services.rating && !_units.interstitial->IsRunning())
        RunGuarded([&] { _services.rating->OnReadyToShowRating(obstacle.has_value()); });
    if (obstacle)
        return Refuse(*obstacle, OnInterstitialShown);

    Log("Displaying an interstitial ad ...");
    _lastAdShowTime = Clock::GetUtcNow();
    const auto onComplete = [this](bool isShown) {
        _interstitialConditions.InterstitialDisplayed();
        _appOpenConditions.OnInterstitialShown(isShown);
        ResetAudio();
        OnInterstitialShown.Raise(isShown);
    };
    return Run(*_units.interstitial, placement, extras, {this, onComplete});
}

// The first obstacle found gives the reason: a premium player with nothing loaded is logged as
// premium. The views point to string literals, so they stay valid after the return.
std::optional<std::string_view> AdService::FindInterstitialObstacle(const std::string& placement) const {
    if (IsBlocked())
        return "User is premium, not displaying interstitial";
    if (!_interstitialConditions.AreConditionsMet())
        return "Interstitial ad display conditions are not met.";
    if (!HasInterstitial(placement))
        return "Interstitial ad is not loaded yet.";
    return std::nullopt;
}

void AdService::AddCustomInterstitialCondition(Owner owner, std::function<bool()> condition) {
    _interstitialConditions.AddCustomCondition(std::move(owner), std::move(condition));
}

bool AdService::WillShowAppOpen(AppOpenPlacement placement) const {
    return !IsBlocked() && _appOpenConditions.AreConditionsMet(placement);
}

bool AdService::CanShowAppOpen(AppOpenPlacement placement, const std::string& adUnitPlacement) const {
    return HasAppOpen(adUnitPlacement) && WillShowAppOpen(placement);
}

// Makes the same checks as CanShowAppOpen, taken apart so that each refusal logs its own reason.
Task<bool> AdService::ShowAppOpen(AppOpenPlacement placement, const std::string& adUnitPlacement,
                                  const Extras& extras) {
    if (IsBlocked())
        return Refuse("User is premium, not displaying app open", OnAppOpenShown);
    if (!HasAppOpen(adUnitPlacement)) {
        _appOpenConditions.IncreaseSoftLaunchCounter();
        return Refuse("App open ad is not loaded yet.", OnAppOpenShown);
    }
    if (!_appOpenConditions.AreConditionsMet(placement)) {
        if (placement == AppOpenPlacement::SoftLaunch)
            _appOpenConditions.IncreaseSoftLaunchCounter();
        return Refuse("App open ad display conditions are not met.", OnAppOpenShown);
    }

    Log("Displaying an app open ad ...");
    const auto onComplete = [this, placement](bool isShown) {
        _appOpenConditions.OnAdShown(placement);
        OnAppOpenShown.Raise(isShown);
    };
    return Run(*_units.appOpen, adUnitPlacement, extras, {this, onComplete});
}

// The outcome reaches the caller through `onComplete`, so the task from Run is dropped. IsBlocked
// is not asked, so premium does not stop these ads.
void AdService::ShowPortfolio(const std::string& placement, Callback<bool> onComplete, const Callback<>& onStart,
                              const Extras& extras) {
    if (!HasPortfolio(placement)) {
        Log("Portfolio ad is not loaded yet.");
        return onComplete(false);
    }
    Log("Displaying a portfolio ad ...");
    onStart();
    _lastAdShowTime = Clock::GetUtcNow();
    Run(*_units.portfolio, placement, extras, std::move(onComplete)).Forget();
}

// Goes around IsBlocked, the pacing rules and the skip flag, yet its completion is still reported
// to the interstitial pacing. The empty event has no subscribers, so a refusal shows only in the
// task and the log.
Task<bool> AdService::ForceToShowInterstitial() {
    if (!HasInterstitial(""))
        return Refuse("Interstitial ad is not loaded yet.", {});
    Log("Displaying an interstitial ad ...");
    return Run(*_units.interstitial, "forced", {}, {this, [this] { _interstitialConditions.InterstitialDisplayed(); }});
}

Task<bool> AdService::ForceToShowAppOpen() {
    if (!HasAppOpen(""))
        return Refuse("App open ad is not loaded yet.", {});
    return Run(*_units.appOpen, "forced", {});
}

void AdService::InitializeBanner() {
    if (IsBlocked())
        return Log("User is premium, not displaying banner");
    // The unit is set up first, then brought in line with what has been asked so far. With no
    // request yet and auto-show configured, ShowBanner runs and records a request; after an early
    // HideBanner the banner is hidden instead.
    _units.banner->InitializeAd();
    if (WillShowBanner())
        ShowBanner();
    else
        _units.banner->Hide();
}

void AdService::ShowBanner() {
    if (IsBlocked())
        return Log("User is premium, not displaying banner");
    // Recorded before the SDK check, so that InitializeBanner can honour a request that came too
    // early. A blocked player's request returns above and leaves no trace.
    _bannerShouldShow = true;
    if (!_isSdkInitialized) {
        _units.banner->KeepSpace();
        return Log(fmt::format("Banner will show after {}  init", _tag));
    }
    if (IsBannerShowing())
        return Log("Banner is already showing");
    Log("Showing banner ...");
    _units.banner->Show();
}

void AdService::HideBanner() {
    _bannerShouldShow = false;
    if (!_isSdkInitialized) {
        _units.banner->GiveUpSpace();
        return Log(fmt::format("Banner will no longer show after {} init", _tag));
    }
    if (!IsBannerShowing())
        return Log("Banner is not displayed");
    Log("Hiding banner ...");
    _units.banner->Hide();
}

std::optional<float> AdService::TryGetBannerHeight(bool appendSafeArea) const {
    if (!_bannerHeights)
        return std::nullopt;
    return appendSafeArea ? _bannerHeights->withSafeArea : _bannerHeights->plain;
}

void AdService::OnPlacementResized(const std::string& placement, int width, int height) {
    // Sizes of other placements must not be taken for the banner's.
    if (placement != _units.banner->GetPlacement())
        return;
    const float pixels = Common::PixelPointUtils::GetPixelsFromPoints(width, height).y;
    // Stored before the event is raised, so that a listener calling TryGetBannerHeight gets the
    // new values.
    _bannerHeights = {pixels, BannerAd::AddSafeArea(pixels)};
    OnBannerLoaded.Raise(_bannerHeights->plain, _bannerHeights->withSafeArea);
}

int AdService::GetSecondsSinceLastAd() const {
    constexpr int Never = std::numeric_limits<int>::max();
    if (!_lastAdShowTime)
        return Never;
    // Whole seconds, cut off: 90.7 gives 90. The minimum is taken in 64 bits before the cast, so a
    // very long gap yields the largest `int` instead of overflowing.
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Clock::GetUtcNow() - *_lastAdShowTime);
    return static_cast<int>(std::min<std::int64_t>(elapsed.count(), Never));
}

void AdService::EnablePremium() {
    // Cleared before the event, so that a listener asking for the height finds none. The rewarded
    // unit is left alone, since ShowRewarded serves premium players too.
    _bannerHeights.reset();
    OnBannerFailed.Raise();
    _units.banner->Destroy();
    _units.interstitial->Destroy();
}

void AdService::DestroyAds() {
    _units.banner->Destroy();
    _units.interstitial->Destroy();
    _units.rewarded->Destroy();
    _units.appOpen->Destroy();
}

// A request by the game wins over the configured default: after HideBanner this is false even with
// auto-show on.
bool AdService::WillShowBanner() const {
    return !IsBlocked() && _bannerShouldShow.value_or(_services.configs->GetData().ShouldAutoShowBanner());
}

// Read afresh on each call, so a purchase or a changed configuration counts from the next request.
bool AdService::IsBlocked() const {
    return VornFrameworkData::IsPremium() || VornFrameworkData::IsVip() || !_services.configs->GetData().isAdsEnabled;
}

// Listeners hear the refusal before the caller receives the task, which is already complete.
Task<bool> AdService::Refuse(std::string_view reason, const Event<bool>& shownEvent) const {
    Log(reason);
    shownEvent.Raise(false);
    return Task<bool>::Completed(false);
}

// Reports success without running a unit, so pacing, audio and `_lastAdShowTime` stay untouched.
Task<bool> AdService::Skip(std::string_view note, const Event<bool>& shownEvent) const {
    Log(note);
    shownEvent.Raise(true);
    return Task<bool>::Completed(true);
}

Task<bool> AdService::Run(FullScreenAd& unit, const std::string& placement, const Extras& extras,
                          Callback<bool> onComplete) {
    const TaskSource<bool> outcome;
    // Subscribed before Show, so that a result raised from within Show is not lost. The lambda
    // keeps its own copy of `outcome`, because the ad may end long after this call has returned;
    // the copy completes the task that is handed out below.
    unit.OnComplete.Subscribe(this, [outcome, onComplete = std::move(onComplete)](bool result) {
        onComplete(result);
        outcome.Complete(result);
    });
    unit.Show(placement, extras);
    return outcome.GetTask();
}

void AdService::ResetAudio() const {
    if (!_services.configs->GetData().IsAudioResetEnabled)
        return;
    Audio::Get().Reset();
    Log("Fixing audio after ads...");
}

} // namespace VornGames::Framework::Ads
