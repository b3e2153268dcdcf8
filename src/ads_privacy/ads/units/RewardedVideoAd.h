#pragma once

#include "ads_privacy/ads/units/FullScreenAd.h"

namespace VornGames::Framework::Ads {

/// The ad that the player asks for. A show completes with true only if its reward came before it closed.
class RewardedVideoAd : public FullScreenAd {
public:
    explicit RewardedVideoAd(Setup setup);

    void Fetch() override;
    void Show(const std::string& placement, const Analytics::Parameters& extras) override;

    void OnAdLoadedCallback() override;
    void OnAdFailedToPlayCallback(const std::string& error);
    void OnAdReceivedRewardCallback();

protected:
    void Complete() override;
    void OnShowCallback() override { _setup.analytics->OnRewardedShown(_placement, {}); }
    void Log(std::string_view message) const final;

private:
    bool _hasReceivedReward = false;
    double _requestedTime = 0;
};

} // namespace VornGames::Framework::Ads
