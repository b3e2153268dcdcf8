#pragma once

#include "framework/configs/HalyxConfigWrapper.h"

namespace VornGames::Framework::Configs {

/// Who serves the ads.
enum class MediationType { MediationSdk, Halyx, OtherNetwork };
DESCRIBE_ENUM(MediationType, MediationSdk, Halyx, OtherNetwork)

/// The fields are spelt as the backend's keys are. Durations are in seconds.
struct VornFrameworkConfigData {
    bool tcfConsentDialogEnabled = false;
    bool hasHalyxLiveOpsCalendar = false;
    /// Push notifications.
    bool isNotificationsEnabled = true;

    int sessionBeforeFirstAppOpenSoftLaunchSoftLaunch = 1;
    int sessionBeforeFirstAppOpenColdStartSoftLaunch = 1;
    bool appOpenAdOnColdStart = true;
    bool appOpenAdOnSoftLaunch = true;
    float appOpenAdCooldownDuration = 60;
    /// Resumes without an app-open ad before the next may show.
    int appOpenAdCooldownLaunch = 0;
    int appOpenAdCooldownInterstitial = 0;
    int appOpenAdCooldownRewardedVideo = 0;

    float timeBeforeFirstInterstitial = 10;
    float interstitialFrequency = 20;
    int maxGameCountForInterstitial = 2;
    float delayBetweenRewardedVideoAndInterstitial = 5;
    int levelsBeforeFirstInterstitial = 0;

    bool isAdsEnabled = true;
    MediationType mediationType = MediationType::MediationSdk;
    /// Ask `ShouldAutoShowBanner`.
    bool autoShowBanner = true;
    bool IsAudioResetEnabled = false;

    // The rating prompt counts the ends of matches. It asks first at a win from the tenth match on, when a player has
    // had a few good moments, and, once put off with "Later", no sooner than 25 matches and three days after.
    int FirstRatingThreshold = 10;
    int AppRaterPostponeCooldownInSeconds = 3 * 24 * 60 * 60;
    int AppRaterMinimumNumberOfGamesPlayed = 25;
    bool IsAppRaterEnabled = true;

    /// Older versions have to update.
    std::string latestAppVersion = "0.0.0";
    bool shouldShowTracking = true;
    std::string supportMail = "support@vorngames.invalid";

    int GetSessionBeforeFirstAppOpenSoftLaunch() const { return sessionBeforeFirstAppOpenSoftLaunchSoftLaunch; }
    int GetSessionBeforeFirstAppOpenColdStart() const { return sessionBeforeFirstAppOpenColdStartSoftLaunch; }
    bool ShouldAutoShowBanner() const { return mediationType != MediationType::MediationSdk || autoShowBanner; }

    DESCRIBE(VornFrameworkConfigData, (), tcfConsentDialogEnabled, hasHalyxLiveOpsCalendar, isNotificationsEnabled,
             sessionBeforeFirstAppOpenSoftLaunchSoftLaunch, sessionBeforeFirstAppOpenColdStartSoftLaunch,
             appOpenAdOnColdStart, appOpenAdOnSoftLaunch, appOpenAdCooldownDuration, appOpenAdCooldownLaunch,
             appOpenAdCooldownInterstitial, appOpenAdCooldownRewardedVideo, timeBeforeFirstInterstitial,
             interstitialFrequency, maxGameCountForInterstitial, delayBetweenRewardedVideoAndInterstitial,
             levelsBeforeFirstInterstitial, isAdsEnabled, mediationType, autoShowBanner, IsAudioResetEnabled,
             FirstRatingThreshold, AppRaterPostponeCooldownInSeconds, AppRaterMinimumNumberOfGamesPlayed,
             IsAppRaterEnabled, latestAppVersion, shouldShowTracking, supportMail)
};

/// The framework's own remote configuration: ad pacing, the rating prompt, and a few switches.
class VornFrameworkConfigs : public HalyxConfigWrapper<VornFrameworkConfigData> {
public:
    VornFrameworkConfigs() : HalyxConfigWrapper("VornFramework Configs", "VornFrameworkConfigData") {}
};

} // namespace VornGames::Framework::Configs
