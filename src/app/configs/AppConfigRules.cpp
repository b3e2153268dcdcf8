/*
 * Registers one check for each of three configuration types, so that out-of-range values are
 * reported with the limits they broke. Each check receives the data already read and states its
 * conditions through Require. Nothing is registered until AddAppConfigRules runs.
 */
#include "app/configs/AppConfigRules.h"

#include "app/configs/ApplicationConfigs.h"
#include "app/configs/CustomAdsConfigs.h"
#include "app/configs/OptimizationConfigs.h"
#include "framework/configs/ConfigRules.h"

namespace App {
namespace {

using VornGames::Framework::Configs::ConfigRules;

void CheckApplicationConfig(const TableCheck& check, const ApplicationConfigData& config) {
    // Shorter, and a glance at a message would restart the game; longer than a day, and it never would.
    constexpr float MinPause = 5;
    constexpr float MaxPause = 24 * 60 * 60;
    // Both ends are allowed, so 5 and 86400 pass. Written as what must hold, the condition also
    // fails for NaN, which compares false with everything.
    check.Require(config.applicationPauseDuration >= MinPause && config.applicationPauseDuration <= MaxPause,
                  "a pause that restarts the game has to last {} to {} seconds", MinPause, MaxPause);
    const std::string& link = config.chatInviteLink;
    // The prefix alone is 8 characters, so the size must exceed 8 for anything to follow it.
    // Blanks and line breaks are refused anywhere in the link.
    check.Require(link.starts_with("https://") && link.size() > 8 && link.size() <= 2048 &&
                      link.find_first_of(" \t\r\n") == std::string::npos,
                  "the chat's link '{}' is not an https address", link);
}

void CheckOptimizationConfig(const TableCheck& check, const OptimizationConfigData& config) {
    constexpr int MaxFrames = 100'000;
    // An interval of 0 is refused, while ignoring 0 frames at the start is fine: 300 with 0
    // passes, 0 with 250 does not.
    check.Require(config.qualityUpdateInterval > 0 && config.qualityUpdateInterval <= MaxFrames &&
                      config.framesToIgnoreAtStart >= 0 && config.framesToIgnoreAtStart <= MaxFrames,
                  "the quality has to be judged over 1 to {} frames", MaxFrames);
    check.Require(config.lowFPSThreshold > 0 && config.lowFPSThreshold <= 240,
                  "a low frame rate has to be 1 to 240 frames a second");
}

void CheckCustomAdsConfig(const TableCheck& check, const CustomAdsConfigData& config) {
    constexpr int MaxMatches = 10'000;
    constexpr float MaxTrophies = 1'000'000;
    // Zero has to stay valid here, as it is the default of both fields.
    check.Require(config.levelBeforeInterstitialCustom >= 0 && config.levelBeforeInterstitialCustom <= MaxMatches,
                  "the matches before the first interstitial have to be 0 to {}", MaxMatches);
    check.Require(config.trophyBeforeInterstitialCustom >= 0 && config.trophyBeforeInterstitialCustom <= MaxTrophies,
                  "the trophies before the first interstitial have to be 0 to {}", MaxTrophies);
}

} // namespace

void AddAppConfigRules() {
    ConfigRules<ApplicationConfigData>::Add(CheckApplicationConfig);
    ConfigRules<OptimizationConfigData>::Add(CheckOptimizationConfig);
    ConfigRules<CustomAdsConfigData>::Add(CheckCustomAdsConfig);
}

} // namespace App
