/*
 * Tracks whether a banner is showing and loaded, and reserves the strip of screen it needs.
 * Showing reserves the strip, while hiding or destroying gives it up. Load reports touch only the
 * loaded flag, so a failed load moves nothing on the screen.
 */
#include "ads_privacy/ads/units/BannerAd.h"

#include "engine/platform/window/Display.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::Ads {

float BannerAd::AddSafeArea(float height) {
    return height + System<Display>().insets.bottom;
}

// The space is in points, but the heights in the load report are in pixels, so the two must not be
// mixed.
void BannerAd::KeepSpace() {
    // One without an id never loads.
    if (IsUsed())
        System<Display>().bannerSpace = GetHeightInPoints();
}

void BannerAd::GiveUpSpace() {
    System<Display>().bannerSpace = 0;
}

void BannerAd::Show() {
    KeepSpace();
    _isShowing = true;
    Log("Show");
}

void BannerAd::Hide() {
    GiveUpSpace();
    _isShowing = false;
    Log("Hide");
}

void BannerAd::Destroy() {
    GiveUpSpace();
    _isShowing = _isLoaded = false;
    AdUnitBase::Destroy();
}

void BannerAd::OnAdLoadedCallback(float height) {
    _isLoaded = true;
    Log(fmt::format("OnAdLoadedCallback, height: {}", height));
    // With a height of 150 and a bottom inset of 34, subscribers receive 150 and 184.
    OnAdShown.Raise(height, AddSafeArea(height));
    _setup.analytics->OnBannerRefresh();
}

void BannerAd::OnAdFailedCallback(const std::string& error) {
    _isLoaded = false;
    Log("OnAdFailedCallback, error: " + error);
    OnAdFailed.Raise();
}

void BannerAd::UnregisterEvents() {
    AdUnitBase::UnregisterEvents();
    OnAdShown.Clear();
}

void BannerAd::Log(std::string_view message) const {
    Common::VornLog::Log("BannerAd", "BannerAd - Mediation: {0} - AdUnit: {1} - {2}", _setup.mediation, GetAdUnit(),
                         message);
}

} // namespace VornGames::Framework::Ads
