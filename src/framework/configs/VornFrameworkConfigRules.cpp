/*
 * Sets the limits for the framework's own remote configuration: its waits, its counts, the latest
 * version and the support address. AddFrameworkConfigRules registers a single rule, which
 * ConfigRules then runs on whatever data it is asked to check.
 */
#include "framework/configs/VornFrameworkConfigRules.h"

#include "framework/configs/ConfigRules.h"
#include "framework/configs/VornFrameworkConfigs.h"

namespace VornGames::Framework::Configs {
namespace {

// A wait or a count beyond these is a typing error: nobody paces ads by the year.
constexpr float MaxSeconds = 7 * 24 * 60 * 60;
constexpr int MaxCount = 10'000;

// Both ends are allowed, so 604800 seconds still passes. NaN fails the comparisons and is refused
// too.
bool IsSeconds(float seconds) {
    return seconds >= 0 && seconds <= MaxSeconds;
}

bool IsCount(int count) {
    return count >= 0 && count <= MaxCount;
}

// Waits and counts are gathered into arrays so that each group shares one limit and one message. A
// new pacing field is checked only once it is listed here.
void CheckPacing(const TableCheck& check, const VornFrameworkConfigData& config) {
    // The postpone cooldown is an int. Float holds whole numbers exactly up to 16777216, far above
    // the limit, so rounding in the cast cannot let a longer wait through.
    const float seconds[] = {config.appOpenAdCooldownDuration, config.timeBeforeFirstInterstitial,
                             config.interstitialFrequency, config.delayBetweenRewardedVideoAndInterstitial,
                             static_cast<float>(config.AppRaterPostponeCooldownInSeconds)};
    check.Require(std::ranges::all_of(seconds, IsSeconds), "a wait has to last 0 to {} seconds", MaxSeconds);
    const int counts[] = {config.sessionBeforeFirstAppOpenSoftLaunchSoftLaunch,
                          config.sessionBeforeFirstAppOpenColdStartSoftLaunch,
                          config.appOpenAdCooldownLaunch,
                          config.appOpenAdCooldownInterstitial,
                          config.appOpenAdCooldownRewardedVideo,
                          config.maxGameCountForInterstitial,
                          config.levelsBeforeFirstInterstitial,
                          config.FirstRatingThreshold,
                          config.AppRaterMinimumNumberOfGamesPlayed};
    check.Require(std::ranges::all_of(counts, IsCount), "a count has to be 0 to {}", MaxCount);
}

void CheckFrameworkConfig(const TableCheck& check, const VornFrameworkConfigData& config) {
    CheckPacing(check, config);
    // isdigit is undefined for negative values other than EOF, which bytes above 127 are where
    // char is signed, hence the cast.
    const auto isVersionPiece = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; };
    check.Require(!config.latestAppVersion.empty() && config.latestAppVersion.size() <= 32 &&
                      std::ranges::all_of(config.latestAppVersion, isVersionPiece),
                  "the latest version '{}' is not of the form 1.2.3", config.latestAppVersion);
    // It becomes a mailto link: nothing in it may end the address or start another part of the link.
    const std::string& mail = config.supportMail;
    // The count of '@' has to come before front and back, which are undefined on an empty string:
    // an empty address has no '@', so the test stops there.
    const bool isAddress = mail.size() <= 254 && std::ranges::count(mail, '@') == 1 && mail.front() != '@' &&
                           mail.back() != '@' && mail.find_first_of(" ?&#/:\\\"<>") == std::string::npos;
    check.Require(isAddress, "the support address '{}' is not an address", mail);
}

} // namespace

void AddFrameworkConfigRules() {
    // Add skips a rule that it already holds, so a repeated call changes nothing.
    ConfigRules<VornFrameworkConfigData>::Add(CheckFrameworkConfig);
}

} // namespace VornGames::Framework::Configs
