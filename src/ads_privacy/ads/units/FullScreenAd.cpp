#include "ads_privacy/ads/units/FullScreenAd.h"

#include <boost/algorithm/string/case_conv.hpp>

namespace VornGames::Framework::Ads {

void FullScreenAd::Fetch() {
    Log("Fetch");
    SetLoaded(false);
}

void FullScreenAd::AutoFetch() {
    if (_setup.autoFetch)
        Fetch();
    else
        Log("AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE");
}

void FullScreenAd::Show(const std::string& placement, const Analytics::Parameters& extras) {
    _placement = boost::to_lower_copy(placement).append(_placementSuffix);
    _extras = extras;
    _shown = false;
    Log("Show");
    // The time-out of a show that ended early must not cut the next one short.
    _timeoutSource.CancelAndRenew();
    CompleteUnlessDisplayed(_timeoutSource.GetToken()).Forget();
}

void FullScreenAd::OnAdLoadedCallback() {
    Log("OnAdLoadedCallback");
    SetLoaded(true);
}

void FullScreenAd::OnAdFailedCallback() {
    Log("OnAdFailedCallback");
    OnAdFailed.Raise();
}

void FullScreenAd::OnAdExpiredCallback() {
    Log("OnAdExpiredCallback");
    AutoFetch();
}

void FullScreenAd::OnDisplayedEvent() {
    _shown = true;
    RunGuarded([this] { OnShowCallback(); });
    OnShown.Raise(true);
}

void FullScreenAd::OnDismissedEvent() {
    Log("OnAdClosedCallback");
    Complete();
    OnShown.Raise(false);
}

void FullScreenAd::UnregisterEvents() {
    AdUnitBase::UnregisterEvents();
    _timeoutSource.CancelAndRenew();
    OnAvailabilityChanged.Clear();
    // No report will come any more, and the game may be waiting for one.
    std::exchange(OnComplete, {}).Raise(false);
}

void FullScreenAd::SetLoaded(bool isLoaded) {
    if (std::exchange(_isLoaded, isLoaded) != isLoaded)
        OnAvailabilityChanged.Raise(isLoaded);
}

void FullScreenAd::CompleteWith(bool result) {
    _timeoutSource.CancelAndRenew();
    SetLoaded(false);
    // Taken out first, because a subscriber may ask for the next ad.
    std::exchange(OnComplete, {}).Raise(result);
    AutoFetch();
}

Task<> FullScreenAd::CompleteUnlessDisplayed(CancellationToken token) {
    co_await Wait::Seconds(_timeout.seconds, token);
    Log(fmt::format("{} show timeout: {}", _timeout.format, _shown ? "False" : "True"));
    if (_shown)
        co_return;
    Log(fmt::format("{} forced to complete after timeout", _timeout.format));
    Complete();
}

} // namespace VornGames::Framework::Ads
