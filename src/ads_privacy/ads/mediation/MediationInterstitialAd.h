/*
 * Adds analytics to the shared full-screen flow: clicks and shows go through the base class's
 * handling first and are then reported with the impression's description.
 */
#pragma once

#include "ads_privacy/ads/mediation/MediationFullScreenAd.h"
#include "ads_privacy/ads/units/VornInterstitialAd.h"

namespace VornGames::Framework::Ads {

/// The SDK's interstitials.
class MediationInterstitialAd final : public MediationFullScreenAd<VornInterstitialAd, AdFormat::Interstitial> {
public:
    using MediationFullScreenAd::MediationFullScreenAd;

    // The click subscription made in the base class's RegisterEvents ends up here, since the
    // callback is virtual.
    void OnAdClickedCallback() override {
        MediationFullScreenAd::OnAdClickedCallback();
        _setup.analytics->OnInterstitialClicked(DescribeImpression());
    }

private:
    void OnShowCallback() override {
        MediationFullScreenAd::OnShowCallback();
        _setup.analytics->OnInterstitialShown(DescribeImpression());
    }
};

} // namespace VornGames::Framework::Ads
