/*
 * Starts the mediation SDK, begins loading once it is up, and reports the revenue of shown ads.
 * InitAsync runs the base setup, then waits for OnSdkInitialized, which marks the service ready,
 * starts the loads and releases the waiting callers. From then on unit events are passed on to the
 * provider's own events, and paid impressions go both to analytics and to the app events service.
 */
#include "ads_privacy/ads/mediation/MediationAdService.h"

#include "framework/common/VornFrameworkData.h"

#include <boost/algorithm/string.hpp>

namespace VornGames::Framework::Ads {
namespace {

constexpr double SdkPatienceSeconds = 30;
// The loads are spread out, so that they do not all fall into the game's first frames.
constexpr double BannerDelaySeconds = 0.25;
// Counted from the end of the banner's delay when there is one: 0.25 + 1 puts the rewarded load at
// about 1.25 seconds, and otherwise at 1.
constexpr double RewardedDelaySeconds = 1;

std::string Normalize(const std::string& text) {
    return boost::to_lower_copy(boost::trim_copy(text));
}

// Applied after Normalize, so a name made up of blanks also becomes "null".
std::string OrNull(std::string text) {
    return text.empty() ? "null" : std::move(text);
}

} // namespace

MediationAdService::MediationAdService(Dependencies dependencies, Units units, Ref<IMediationSdk> sdk,
                                       std::string sdkKey, Ref<Analytics::IAppEventsService> appEvents)
    : AdService("MediationAdService", std::move(dependencies), std::move(units)),
      _sdk(std::move(sdk)),
      _sdkKey(std::move(sdkKey)),
      _appEvents(std::move(appEvents)) {}

void MediationAdService::OnMade() {
    VornFrameworkData::OnPremiumEnabled().Subscribe(this, [this] { EnablePremium(); });
    // Subscribed here, before InitAsync can call Initialize, so that the SDK's report is not
    // missed.
    _sdk->OnInitialized.Subscribe(this, &MediationAdService::OnSdkInitialized);
}

// The base part runs first because it makes the object that OnInitialized connects. It runs on
// repeated calls too, even when the SDK is up and the rest is left out.
Task<> MediationAdService::InitAsync() {
    co_await AdService::InitAsync();
    if (IsReady())
        co_return;
    // Callers that arrive while a request is pending share it. After a timeout the request is
    // done, so the next call asks the SDK again.
    if (_initRequest.IsDone())
        _initRequest = AskSdkToInitialize();
    if (!co_await Task<bool>{_initRequest})
        throw TimeoutError{};
}

// The wait is limited, but the subscription to the SDK is not: a report after 40 seconds still
// makes the service ready, though the InitAsync that waited has thrown by then.
Task<bool> MediationAdService::AskSdkToInitialize() {
    _sdk->Initialize({.key = _sdkKey, .doNotSell = true, .isCreativeDebuggerEnabled = false});
    return _initCompletionSource.GetTask().EndsWithin(SdkPatienceSeconds);
}

void MediationAdService::OnSdkInitialized(IMediationSdk::ConsentDialogState consentDialog) {
    _sdk->OnInitialized.Unsubscribe(this);
    _isConsentAvailable = consentDialog == IMediationSdk::ConsentDialogState::Applies;
    // Has to come before GameReadyToStart, since ShowBanner puts the banner off while the SDK is
    // not marked as initialized. Waiting callers are released last, when IsReady is already true.
    OnInitialized();
    GameReadyToStart().Forget();
    _initCompletionSource.Complete();
}

// `to` is captured by reference, so it must live as long as the subscription; the targets used
// below are members of this service.
template <class... Args>
void MediationAdService::Forward(Event<Args...>& from, Event<Args...>& to) {
    from.Subscribe(this, [&to](Args... args) { to.Raise(args...); });
}

void MediationAdService::OnInitialized() {
    AdService::OnInitialized();
    Forward(_units.interstitial->OnShown, OnInterstitialShown);
    Forward(_units.appOpen->OnShown, OnAppOpenShown);
    Forward(_units.rewarded->OnShown, OnRewardedShown);
    Forward(_units.rewarded->OnAvailabilityChanged, OnRewardedAvailabilityChanged);
    // Checked once, when the SDK comes up. Rewarded events are forwarded above regardless, as
    // premium players may watch those ads.
    if (!VornFrameworkData::IsPremium()) {
        Forward(_units.banner->OnAdShown, OnBannerLoaded);
        Forward(_units.banner->OnAdFailed, OnBannerFailed);
        Forward(_units.interstitial->OnAvailabilityChanged, OnInterstitialAvailabilityChanged);
        Forward(_units.appOpen->OnAvailabilityChanged, OnAppOpenAvailabilityChanged);
    }
    for (const AdFormat format : EnumValues<AdFormat>())
        _sdk->GetReports(format).OnRevenuePaid.Subscribe(this, &MediationAdService::OnAdRevenuePaidEvent);
}

// The waits follow one another, so the loads start in the order written. Premium may begin during
// the banner's delay, and InitializeBanner checks for that itself.
Task<> MediationAdService::GameReadyToStart() {
    if (!VornFrameworkData::IsPremium()) {
        _units.interstitial->AutoFetch();
        _units.appOpen->AutoFetch();
        if (_units.banner->IsUsed()) {
            co_await Wait::Seconds(BannerDelaySeconds);
            InitializeBanner();
        }
    }
    if (_units.rewarded->IsUsed()) {
        co_await Wait::Seconds(RewardedDelaySeconds);
        _units.rewarded->AutoFetch();
    }
}

// `info.Placement` is what the SDK reports, while `placementName` is read from the unit at this
// moment. Analytics receives both.
void MediationAdService::OnAdRevenuePaidEvent(const AdInfo& info) {
    const std::string placementName = GetCurrentPlacementName(info.AdFormat);
    _services.analytics->OnMediationImpressionTracked(info.Revenue, info.NetworkName, info.AdUnitIdentifier,
                                                      info.AdFormat, info.Placement, placementName,
                                                      GetExtraImpressionParams(info.AdFormat));
    Log(fmt::format("Revenue Placement : {} ---- Result: {}", placementName, ToJson(info).dump()));
    SendAdImpression(info);
}

// Matches parts of the SDK's format name without regard to case. "rewarded" has to be tested
// before "inter": a name such as "REWARDED_INTER" contains both and belongs to the rewarded unit.
std::string MediationAdService::GetCurrentPlacementName(const std::string& adFormat) const {
    if (boost::icontains(adFormat, "rewarded"))
        return _units.rewarded->GetPlacement();
    if (boost::icontains(adFormat, "inter"))
        return _units.interstitial->GetPlacement();
    if (boost::icontains(adFormat, "appopen") || boost::icontains(adFormat, "app_open"))
        return _units.appOpen->GetPlacement();
    if (boost::icontains(adFormat, "banner") || boost::icontains(adFormat, "leader"))
        return _units.banner->GetPlacement();
    return "null";
}

// Tests in the same order as GetCurrentPlacementName, so that name and extras come from the same
// unit. Formats other than these two add nothing.
Extras MediationAdService::GetExtraImpressionParams(const std::string& adFormat) const {
    if (boost::icontains(adFormat, "rewarded"))
        return _units.rewarded->GetExtras();
    return boost::icontains(adFormat, "inter") ? _units.interstitial->GetExtras() : Extras{};
}

// Network and format are trimmed and put in lower case, so " Foo " is sent as "foo". The ad unit's
// id keeps its case.
void MediationAdService::SendAdImpression(const AdInfo& info) const {
    try {
        // Not through the analytics' sink, which would turn the value into text.
        _appEvents->LogTypedEvent("ad_impression", {{"ad_platform", _sdk->GetName()},
                                                    {"ad_source", OrNull(Normalize(info.NetworkName))},
                                                    {"ad_unit_name", OrNull(info.AdUnitIdentifier)},
                                                    {"ad_format", OrNull(Normalize(info.AdFormat))},
                                                    {"value", info.Revenue},
                                                    {"currency", "USD"}});
    } catch (const std::exception& error) {
        // A failure to send is reported and goes no further, so it does not break the SDK's event
        // that led here.
        _services.analytics->TrackCrash(std::runtime_error{fmt::format("TRoas event exception: {}", error.what())});
    }
}

} // namespace VornGames::Framework::Ads
