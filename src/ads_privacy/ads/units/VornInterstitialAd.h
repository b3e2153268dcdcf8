#pragma once

#include "ads_privacy/ads/units/FullScreenAd.h"

namespace VornGames::Framework::Ads {

/// The ad between two matches. Every show that was begun completes with true, even if nothing appeared.
class VornInterstitialAd : public FullScreenAd {
public:
    explicit VornInterstitialAd(Setup setup);

protected:
    void OnShowCallback() override { _setup.analytics->OnInterstitialShown(_placement); }
    void Log(std::string_view message) const final;
};

} // namespace VornGames::Framework::Ads
