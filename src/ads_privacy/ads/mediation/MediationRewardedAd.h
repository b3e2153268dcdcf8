/*
 * Extends the shared full-screen flow with the reward: the SDK's reward report goes to
 * OnAdReceivedRewardCallback, and a video that cannot be displayed is handled as a failure to
 * play, with its error, rather than as an expired ad. Clicks and shows also go to analytics.
 */
#pragma once

#include "ads_privacy/ads/mediation/MediationFullScreenAd.h"
#include "ads_privacy/ads/units/RewardedVideoAd.h"

namespace VornGames::Framework::Ads {

/// The SDK's rewarded videos.
class MediationRewardedAd final : public MediationFullScreenAd<RewardedVideoAd, AdFormat::Rewarded> {
public:
    using MediationFullScreenAd::MediationFullScreenAd;

    void OnAdClickedCallback() override {
        MediationFullScreenAd::OnAdClickedCallback();
        _setup.analytics->OnRewardedClicked(DescribeImpression());
    }

private:
    void RegisterEvents() override {
        // The base call makes _listener, which the next subscription needs, so it must come first.
        MediationFullScreenAd::RegisterEvents();
        GetReports().OnRewardReceived.Subscribe(_listener, [this] { OnAdReceivedRewardCallback(); });
    }

    void OnDisplayFailed(const std::string& error) override { OnAdFailedToPlayCallback(error); }

    void OnShowCallback() override {
        MediationFullScreenAd::OnShowCallback();
        _setup.analytics->OnRewardedShown(DescribeImpression());
    }
};

} // namespace VornGames::Framework::Ads
