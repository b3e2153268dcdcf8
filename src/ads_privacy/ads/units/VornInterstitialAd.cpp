/*
 * Sets up the interstitial format with its "_interstitial" placement suffix and its log line,
 * which includes the placement; the full-screen base does the rest, with its default three-second
 * limit for an ad to appear.
 */
#include "ads_privacy/ads/units/VornInterstitialAd.h"

#include "framework/logging/VornLog.h"

namespace VornGames::Framework::Ads {

VornInterstitialAd::VornInterstitialAd(Setup setup)
    : FullScreenAd(std::move(setup), "_interstitial", {"Interstitial"}) {
    Log("Creating an interstitial for ad unit " + GetAdUnit());
}

void VornInterstitialAd::Log(std::string_view message) const {
    Common::VornLog::Log("InterstitialAd", "InterstitialAd - Mediation: {0} - AdUnit: {1} - Placement: {2} - {3}",
                         _setup.mediation, GetAdUnit(), _placement, message);
}

} // namespace VornGames::Framework::Ads
