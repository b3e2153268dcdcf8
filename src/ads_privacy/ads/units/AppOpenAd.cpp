/*
 * Sets up the app-open format with its "_app_open" placement suffix and its log line, while
 * loading, showing and completing are left to the full-screen base, with its default three-second
 * limit.
 */
#include "ads_privacy/ads/units/AppOpenAd.h"

#include "framework/logging/VornLog.h"

namespace VornGames::Framework::Ads {

AppOpenAd::AppOpenAd(Setup setup) : FullScreenAd(std::move(setup), "_app_open", {"app-open-ad"}) {
    Log("Creating an app-open-ad for ad unit " + GetAdUnit());
}

void AppOpenAd::Log(std::string_view message) const {
    Common::VornLog::Log("AppOpenAd", "Mediation: {0} - AdUnit: {1} - Placement: {2} - {3}", _setup.mediation,
                         GetAdUnit(), _placement, message);
}

} // namespace VornGames::Framework::Ads
