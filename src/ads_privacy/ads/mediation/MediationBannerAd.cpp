/*
 * Keeps the SDK's banner in step with BannerAd: showing, hiding, refreshing and destroying go to
 * the base class and to the SDK under the same ad unit. The background is filled once the banner
 * is both showing and loaded, whichever comes last, and emptied on hiding or a failed load. The
 * SDK's reports arrive through _listener, from RegisterEvents until UnregisterEvents.
 */
#include "ads_privacy/ads/mediation/MediationBannerAd.h"

namespace VornGames::Framework::Ads {
namespace {

constexpr Color Filled{1, 1, 1, 1};
constexpr Color Empty{0, 0, 0, 0};

} // namespace

void MediationBannerAd::Show() {
    if (IsShowing())
        return;
    BannerAd::Show();
    _sdk->SetBannerVisible(GetAdUnit(), true);
    // A banner that is still loading gets its background from OnLoaded instead.
    if (IsLoaded())
        _sdk->SetBannerBackground(GetAdUnit(), Filled);
}

void MediationBannerAd::Hide() {
    _sdk->SetBannerBackground(GetAdUnit(), Empty);
    if (IsShowing())
        _sdk->SetBannerVisible(GetAdUnit(), false);
    BannerAd::Hide();
}

void MediationBannerAd::StartAutoRefresh() {
    BannerAd::StartAutoRefresh();
    _sdk->SetBannerAutoRefresh(GetAdUnit(), true);
}

void MediationBannerAd::StopAutoRefresh() {
    BannerAd::StopAutoRefresh();
    _sdk->SetBannerAutoRefresh(GetAdUnit(), false);
}

void MediationBannerAd::Destroy() {
    // Hiding still calls the SDK for this unit, so it has to come before DestroyBanner.
    if (IsShowing())
        Hide();
    BannerAd::Destroy();
    _sdk->DestroyBanner(GetAdUnit());
}

void MediationBannerAd::OnAdClickedCallback() {
    BannerAd::OnAdClickedCallback();
    _setup.analytics->OnBannerClick(DescribeImpression());
}

void MediationBannerAd::RegisterEvents() {
    BannerAd::RegisterEvents();
    _listener = Make<Object>();
    AdReports& reports = _sdk->GetReports(AdFormat::Banner);
    reports.OnLoaded.Subscribe(_listener, [this] { OnLoaded(); });
    reports.OnLoadFailed.Subscribe(_listener, [this] { OnLoadFailed(); });
    reports.OnClicked.Subscribe(_listener, [this] { OnAdClickedCallback(); });
}

void MediationBannerAd::UnregisterEvents() {
    _listener.Reset();
    BannerAd::UnregisterEvents();
}

void MediationBannerAd::OnLoaded() {
    // Points become pixels here: a height of 50 at a density of 3 is passed on as 150.
    OnAdLoadedCallback(GetHeightInPoints() * _sdk->GetScreenDensity());
    if (!IsShowing())
        return;
    _sdk->SetBannerBackground(GetAdUnit(), Filled);
    _setup.analytics->OnBannerShow(DescribeImpression());
}

void MediationBannerAd::OnLoadFailed() {
    _sdk->SetBannerBackground(GetAdUnit(), Empty);
    OnAdFailedCallback(GetAdUnit());
}

} // namespace VornGames::Framework::Ads
