/*
 * Weighs switches, session counts, cooldowns and launch counts before an app open ad. A cold start
 * needs just its switch and enough sessions, while a soft launch must also clear three cooldowns
 * and a count of launches without an ad. Callers report shown ads and missed launches, which are
 * kept in memory, so a new object starts with no cooldown running.
 */
#include "ads_privacy/ads/pacing/AppOpenAdDisplayConditions.h"

#include "framework/common/VornFrameworkData.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::Ads {
namespace {

namespace VornLog = Common::VornLog;

constexpr std::string_view TAG = "AdDisplayConditions";

std::chrono::milliseconds GetLocalTime() {
    const UtcTime now = Clock::GetUtcNow();
    return now.time_since_epoch() + Clock::GetLocalOffset(now);
}

// With a cooldown of 60 and an ad at 1000 seconds, 1030 gives 30 and blocks, while 1060 gives 60
// and no longer does. A kind of ad that has not been shown yet has no time and does not block.
bool IsCoolingDown(std::optional<std::chrono::milliseconds> since, double cooldown, std::string_view kindOfAd) {
    if (!since)
        return false;
    // A clock that was set back must not keep ads away until it has caught up.
    const double elapsed = std::chrono::duration<double>{GetLocalTime() - *since}.count();
    if (elapsed < 0 || elapsed >= cooldown)
        return false;
    VornLog::Log(TAG, "Not showing app open ad (only {}s / {}s since last {} ad).", elapsed, cooldown, kindOfAd);
    return true;
}

} // namespace

bool AppOpenAdDisplayConditions::AreConditionsMet(Placement placement) const {
    return placement == Placement::ColdStart ? AllowsColdStart() : AllowsSoftLaunch();
}

void AppOpenAdDisplayConditions::OnAdShown(Placement placement) {
    _lastAppOpenAdTime = GetLocalTime();
    // An ad on a cold start begins the app open cooldown too, but leaves the soft launch count as
    // it is.
    if (placement == Placement::SoftLaunch)
        _softLaunchWithoutShow = 0;
}

void AppOpenAdDisplayConditions::OnInterstitialShown(bool shown) {
    if (shown)
        _lastInterstitialTime = GetLocalTime();
}

void AppOpenAdDisplayConditions::OnRewardedVideoShown(bool shown) {
    if (shown)
        _lastRewardedVideoTime = GetLocalTime();
}

bool AppOpenAdDisplayConditions::AllowsColdStart() const {
    const auto& config = _configs->GetData();
    if (!config.appOpenAdOnColdStart) {
        VornLog::Log(TAG, "Cold start app open ad is disabled.");
        return false;
    }
    return HasPlayedMoreSessionsThan(config.GetSessionBeforeFirstAppOpenColdStart());
}

bool AppOpenAdDisplayConditions::AllowsSoftLaunch() const {
    const auto& config = _configs->GetData();
    if (!config.appOpenAdOnSoftLaunch) {
        VornLog::Log(TAG, "Soft launch app open ad is disabled.");
        return false;
    }
    // The larger threshold wins: with 2 for soft launches and 5 for cold starts, the session count
    // must reach 6.
    if (!HasPlayedMoreSessionsThan(
            std::max(config.GetSessionBeforeFirstAppOpenSoftLaunch(), config.GetSessionBeforeFirstAppOpenColdStart())))
        return false;
    if (IsCoolingDown(_lastAppOpenAdTime, config.appOpenAdCooldownDuration, "app open") ||
        IsCoolingDown(_lastInterstitialTime, config.appOpenAdCooldownInterstitial, "interstitial") ||
        IsCoolingDown(_lastRewardedVideoTime, config.appOpenAdCooldownRewardedVideo, "rewarded video"))
        return false;
    // With a setting of 3, three launches counted by IncreaseSoftLaunchCounter let this pass; a
    // setting of 0 passes at once.
    if (_softLaunchWithoutShow >= config.appOpenAdCooldownLaunch)
        return true;
    VornLog::Log(TAG, "Not showing app open ad (only {} / {} soft launches without showing an app open ad).",
                 _softLaunchWithoutShow, config.appOpenAdCooldownLaunch);
    return false;
}

bool AppOpenAdDisplayConditions::HasPlayedMoreSessionsThan(int sessions) const {
    const int played = VornFrameworkData::GetSessionCount();
    if (played > sessions)
        return true;
    VornLog::Log(TAG, "Not showing app open ad (only played {} sessions / {} before first app open ad).", played,
                 _configs->GetData().GetSessionBeforeFirstAppOpenColdStart());
    return false;
}

} // namespace VornGames::Framework::Ads
