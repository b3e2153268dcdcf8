/*
 * Turns the placement states of Halyx::Ads into the callbacks of a full-screen unit. SetAds hooks
 * up the handler and adds each ad unit over the whole screen; a placement that goes Ready, Shown
 * and Hidden is then reported as loaded, displayed and dismissed. Show needs the ads that SetAds
 * provides, so SetAds comes first.
 */
#include "ads_privacy/ads/promotion/VornPortfolioAd.h"

#include "framework/logging/VornLog.h"

namespace VornGames::Framework::Ads {

using State = Halyx::Ads::State;

VornPortfolioAd::VornPortfolioAd(Setup setup, std::vector<std::string> adUnits)
    : FullScreenAd(std::move(setup), "_portfolio", {"Portfolio"}), _adUnits(std::move(adUnits)) {
    Log("Creating portfolio for ad units: " + Json(_adUnits).dump());
}

void VornPortfolioAd::SetAds(Ref<Halyx::Ads> ads) {
    // An ad that was on screen has gone with the library's last session.
    if (IsRunning())
        OnDismissedEvent();
    _halyxAds = std::move(ads);
    _halyxAds->SetStateChangedHandler({this, &VornPortfolioAd::OnStateChanged});
    for (const std::string& placement : _adUnits)
        _halyxAds->AddPlacementNormalized(placement, 0, 0, 1, 1);
}

bool VornPortfolioAd::IsValidPlacement(const std::string& placement) const {
    return std::ranges::find(_adUnits, placement) != _adUnits.end();
}

bool VornPortfolioAd::IsLoaded(const std::string& placement) const {
    if (!IsHalyxAdsReady()) {
        Log("IsLoaded - Halyx Ads is not ready yet!.");
        return false;
    }
    // GetState throws for an id that was never added, so unknown ones are turned away before it.
    if (!IsValidPlacement(placement))
        return false;
    const State state = _halyxAds->GetState(placement);
    // Hidden counts as loaded too, so a placement whose ad was dismissed can be offered again.
    return state == State::Ready || state == State::Hidden;
}

void VornPortfolioAd::Show(const std::string& placement, const Analytics::Parameters& extras) {
    Log("Show - " + placement);
    FullScreenAd::Show(placement, extras);
    // This is also false for a placement in the state Failed, and the unit then reports the
    // failure itself.
    if (!_halyxAds->Show(placement))
        OnAdFailedCallback();
}

void VornPortfolioAd::OnStateChanged(const std::string& placement, State state) {
    // The handler hears of every placement in these ads, even one that this unit did not add.
    if (!IsValidPlacement(placement))
        return;
    switch (state) {
    case State::Hidden: return OnDismissedEvent();
    case State::Shown: return OnDisplayedEvent();
    case State::Ready: return OnAdLoadedCallback();
    case State::Failed: return OnAdFailedCallback();
    case State::Expanded: return;
    }
}

void VornPortfolioAd::Log(std::string_view message) const {
    Common::VornLog::Log("PortfolioAd", "PortfolioAd: {}", message);
}

} // namespace VornGames::Framework::Ads
