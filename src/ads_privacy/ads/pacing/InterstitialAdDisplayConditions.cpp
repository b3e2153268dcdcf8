/*
 * Paces interstitials by time, games played and rewarded videos. AreConditionsMet asks the custom
 * conditions, then picks one of two rule sets by a flag in Preferences that InterstitialDisplayed
 * sets. The flag outlives the process, while the times and the game count live in the object, so a
 * later launch uses the rules for another interstitial with fresh timers. The checks rely on
 * callers to report displayed ads, completed videos and played games.
 */
#include "ads_privacy/ads/pacing/InterstitialAdDisplayConditions.h"

#include "engine/platform/storage/Preferences.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::Ads {
namespace {

namespace VornLog = Common::VornLog;

constexpr std::string_view TAG = "AdDisplayConditions";
constexpr const char* IsFirstInterstitialDisplayedKey =
    "VornGames.Framework.AdDisplaymentConditions.IsFirstInterstitialDisplayed";

bool IsFirstInterstitialDisplayed() {
    return System<Preferences>().GetInt(IsFirstInterstitialDisplayedKey) != 0;
}

} // namespace

bool InterstitialAdDisplayConditions::AreConditionsMet() const {
    // Aliveness is asked first, so a condition whose owner is gone is not called and cannot forbid
    // anything. It stays in the list until the next AddCustomCondition drops it.
    const auto forbids = [](const CustomCondition& each) { return each.owner.IsAlive() && !each.isMet(); };
    if (std::ranges::any_of(_customConditions, forbids))
        return false;
    const double now = Time::GetUnscaledTime();
    return IsFirstInterstitialDisplayed() ? AllowsAnother(now) : AllowsFirst(now);
}

void InterstitialAdDisplayConditions::InterstitialDisplayed() {
    System<Preferences>().SetInt(IsFirstInterstitialDisplayedKey, 1);
    _gamesPlayedSinceLastInterstitial = 0;
    _lastInterstitialTime = Time::GetUnscaledTime();
}

void InterstitialAdDisplayConditions::RewardedVideoDisplayed(bool completed) {
    if (!completed)
        return;
    VornLog::Log(TAG, "Rewarded Videos Delay Fullscreen is enabled. Delaying the next interstitial by {0}...",
                 _configs->GetData().delayBetweenRewardedVideoAndInterstitial);
    // Moving both times makes the wait between interstitials start over as well: with a frequency
    // of 60, a video completed at 100 holds off another interstitial until at least 160. The game
    // count stays as it is.
    _lastRewardedVideoTime = _lastInterstitialTime = Time::GetUnscaledTime();
}

void InterstitialAdDisplayConditions::AddCustomCondition(Owner owner, std::function<bool()> condition) {
    std::erase_if(_customConditions, [](const CustomCondition& each) { return !each.owner.IsAlive(); });
    // An empty function is left out, since calling one throws std::bad_function_call.
    if (condition)
        _customConditions.push_back({std::move(owner), std::move(condition)});
}

std::string InterstitialAdDisplayConditions::ToString() const {
    const auto& config = _configs->GetData();
    return fmt::format("Interstitial display conditions = {}s before the first interstitial, {}s OR {} max games "
                       "between two interstitial ads.",
                       config.timeBeforeFirstInterstitial, config.interstitialFrequency,
                       config.maxGameCountForInterstitial);
}

bool InterstitialAdDisplayConditions::AllowsFirst(double now) const {
    const auto& config = _configs->GetData();
    // Both must be reached: with settings of 60 seconds and 2 levels, 90 seconds and one game are
    // still refused.
    if (now < config.timeBeforeFirstInterstitial ||
        _gamesPlayedSinceLastInterstitial < config.levelsBeforeFirstInterstitial) {
        VornLog::Log(TAG,
                     "Not showing interstitial (only played {}s / {}s and at level: {} / {}before first interstitial).",
                     now, config.timeBeforeFirstInterstitial, _gamesPlayedSinceLastInterstitial,
                     config.levelsBeforeFirstInterstitial);
        return false;
    }
    // Before any video the time is -1, so a delay of 30 holds until 29.
    if (now - _lastRewardedVideoTime < config.delayBetweenRewardedVideoAndInterstitial) {
        VornLog::Log(TAG, "First interstitial is skipped. Player watched a Rewarded.");
        return false;
    }
    VornLog::Log(TAG, "Showing first interstitial after {}s / {}s", now, config.timeBeforeFirstInterstitial);
    return true;
}

bool InterstitialAdDisplayConditions::AllowsAnother(double now) const {
    const auto& config = _configs->GetData();
    const double sinceInterstitial = now - _lastInterstitialTime;
    const double sinceRewarded = now - _lastRewardedVideoTime;
    VornLog::Log(TAG, "Time since last interstitial ad : {}s / {}s", sinceInterstitial, config.interstitialFrequency);
    VornLog::Log(TAG, "Time since last rewarded video ad : {}s / {}s", sinceRewarded,
                 config.delayBetweenRewardedVideoAndInterstitial);
    VornLog::Log(TAG, "Games played since last interstitial ad : {} / {}", _gamesPlayedSinceLastInterstitial,
                 config.maxGameCountForInterstitial);

    // The frequency must have passed in every case; after that, enough games can make up for a
    // recent video. With a frequency of 60, a delay of 90 and a video completed at 100, the time
    // 160 passes just if the game count has reached its maximum, while 190 passes without it.
    if (sinceInterstitial >= config.interstitialFrequency) {
        VornLog::Log(TAG, "Time since last interstitial is OK to display a new one.");
        if (sinceRewarded >= config.delayBetweenRewardedVideoAndInterstitial ||
            _gamesPlayedSinceLastInterstitial >= config.maxGameCountForInterstitial) {
            VornLog::Log(TAG, "Time since last rewarded video or Games played since last interstitial is OK to display "
                              "an interstitial.");
            return true;
        }
        VornLog::Log(TAG, "A rewarded video was played recently...");
    }
    VornLog::Log(TAG, "Conditions are not met, not showing an interstitial.");
    return false;
}

} // namespace VornGames::Framework::Ads
