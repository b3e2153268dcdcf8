#pragma once

#include "framework/common/VornPlatformSpecific.h"

#include <vector>

namespace VornGames::Framework {

/// Who the game is to the backend.
struct SerializableEnvironmentInfo {
    std::string Environment;
    std::string AppId;
    /// Signs requests. Never authored: the composition root supplies it.
    std::string ClientSecret;

    DESCRIBE(SerializableEnvironmentInfo, (), Environment, AppId, ClientSecret)
};

struct AnalyticsSdkKeys {
    Common::VornPlatformSpecificString GameKey;
    Common::VornPlatformSpecificString SecretKey;

    DESCRIBE(AnalyticsSdkKeys, (), GameKey, SecretKey)
};

/// A blank unit means no ads of that kind.
struct AdUnitDetails {
    Common::VornPlatformSpecificString BannerAdUnit;
    Common::VornPlatformSpecificString InterstitialAdUnit;
    Common::VornPlatformSpecificString RewardedVideoAdUnit;
    Common::VornPlatformSpecificString AppOpenAdUnit;

    DESCRIBE(AdUnitDetails, (), BannerAdUnit, InterstitialAdUnit, RewardedVideoAdUnit, AppOpenAdUnit)
};

/// A milestone that is reported once, that many days after the game was first opened.
struct ReachDayEvent {
    int DayIndex = 0;
    Common::VornPlatformSpecificString EventId;

    DESCRIBE(ReachDayEvent, (), DayIndex, EventId)
};

/// A milestone that is reported whenever that level starts.
struct ReachLevelEvent {
    int LevelIndex = 0;
    Common::VornPlatformSpecificString EventId;

    DESCRIBE(ReachLevelEvent, (), LevelIndex, EventId)
};

} // namespace VornGames::Framework
