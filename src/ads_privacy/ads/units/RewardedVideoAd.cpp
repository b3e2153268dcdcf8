/*
 * Adds a reward to the full-screen cycle by means of one flag: a show clears it, the reward report
 * sets it, and completion takes it as the result. Closing, a failure to play and the time-out all
 * end in the same completion.
 */
#include "ads_privacy/ads/units/RewardedVideoAd.h"

#include "framework/logging/VornLog.h"

namespace VornGames::Framework::Ads {
namespace {

/// Longer than for other ads, because a video that starts after this would be watched for nothing.
constexpr double SecondsToStart = 10;

} // namespace

RewardedVideoAd::RewardedVideoAd(Setup setup)
    : FullScreenAd(std::move(setup), "_rewarded", {"Rewarded video", SecondsToStart}) {
    Log("Creating an rewarded video for ad unit " + GetAdUnit());
}

void RewardedVideoAd::Fetch() {
    FullScreenAd::Fetch();
    _requestedTime = Time::GetTime();
}

void RewardedVideoAd::Show(const std::string& placement, const Analytics::Parameters& extras) {
    FullScreenAd::Show(placement, extras);
    _hasReceivedReward = false;
    // Showing uses the ad up, so availability drops now; the same call in `CompleteWith` then
    // finds no change and raises nothing.
    SetLoaded(false);
}

void RewardedVideoAd::OnAdLoadedCallback() {
    Log(fmt::format("OnAdLoadedCallback Load Time: {}", Time::GetTime() - _requestedTime));
    SetLoaded(true);
}

void RewardedVideoAd::OnAdFailedToPlayCallback(const std::string& error) {
    Log("OnAdFailedToPlayCallback, error: " + error);
    _hasReceivedReward = false;
    Complete();
}

void RewardedVideoAd::OnAdReceivedRewardCallback() {
    Log("OnAdReceivedRewardCallback");
    _hasReceivedReward = true;
}

void RewardedVideoAd::Complete() {
    // Taken and cleared before `CompleteWith`, because a subscriber to the result may begin
    // another show, which resets the flag.
    const bool isRewarded = std::exchange(_hasReceivedReward, false);
    CompleteWith(isRewarded);
    if (isRewarded)
        _setup.analytics->OnRewardedComplete(_placement);
}

void RewardedVideoAd::Log(std::string_view message) const {
    Common::VornLog::Log("RewardedVideoAd", "RewardedVideoAd - Mediation: {0} - AdUnit: {1} - {2}", _setup.mediation,
                         GetAdUnit(), message);
}

} // namespace VornGames::Framework::Ads
