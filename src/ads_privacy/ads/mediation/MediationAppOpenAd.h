/*
 * Passes a click on an app-open ad through the base class's handling first and then on to
 * analytics, together with the impression that DescribeImpression gives.
 */
#pragma once

#include "ads_privacy/ads/mediation/MediationFullScreenAd.h"
#include "ads_privacy/ads/units/AppOpenAd.h"

namespace VornGames::Framework::Ads {

/// The SDK's app-open ads.
class MediationAppOpenAd final : public MediationFullScreenAd<AppOpenAd, AdFormat::AppOpen> {
public:
    using MediationFullScreenAd::MediationFullScreenAd;

    void OnAdClickedCallback() override {
        MediationFullScreenAd::OnAdClickedCallback();
        _setup.analytics->OnAppOpenClicked(DescribeImpression());
    }
};

} // namespace VornGames::Framework::Ads
