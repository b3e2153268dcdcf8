/*
 * Declares a debug page that shares the ad provider and keeps the text it edits and shows as its
 * own members.
 */
#pragma once

#include "ads_privacy/ads/IAdProvider.h"

namespace VornGames::Framework::Ads {

/// The ads' page of the debug console.
class DebugAdOptions : public Object {
public:
    explicit DebugAdOptions(Ref<IAdProvider> ads) : _ads(std::move(ads)) {}

protected:
    void OnMade() override;

private:
    Task<> ShowRewarded();

    Ref<IAdProvider> _ads;
    std::string _portfolioName = "PortfolioPromo.Default";
    // Stays "none" until the first rewarded request from this page has finished.
    std::string _lastRewardedResult = "none";
};

} // namespace VornGames::Framework::Ads
