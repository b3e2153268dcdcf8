#pragma once

#include "ads_privacy/ads/units/FullScreenAd.h"

namespace VornGames::Framework::Ads {

/// The ad as the game comes to the front. Every show that was begun completes with true, even if nothing appeared.
class AppOpenAd : public FullScreenAd {
public:
    explicit AppOpenAd(Setup setup);

protected:
    void OnShowCallback() override { _setup.analytics->OnAppOpenShown(DescribeImpression()); }
    void Log(std::string_view message) const final;
};

} // namespace VornGames::Framework::Ads
