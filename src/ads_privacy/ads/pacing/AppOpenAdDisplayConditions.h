#pragma once

#include "framework/configs/VornFrameworkConfigs.h"

namespace VornGames::Framework::Ads {

/// Decides whether an ad may greet the player as the game comes to the front.
class AppOpenAdDisplayConditions {
public:
    enum class Placement {
        ColdStart,
        /// A return from the background.
        SoftLaunch,
    };

    explicit AppOpenAdDisplayConditions(Ref<Configs::VornFrameworkConfigs> configs) : _configs(std::move(configs)) {}

    bool AreConditionsMet(Placement placement) const;

    void OnAdShown(Placement placement);
    void OnInterstitialShown(bool shown);
    void OnRewardedVideoShown(bool shown);
    /// Counts a launch that went by without an ad.
    void IncreaseSoftLaunchCounter() { ++_softLaunchWithoutShow; }

private:
    bool AllowsColdStart() const;
    bool AllowsSoftLaunch() const;
    bool HasPlayedMoreSessionsThan(int sessions) const;

    Ref<Configs::VornFrameworkConfigs> _configs;
    /// By the device's wall clock, since the epoch.
    std::optional<std::chrono::milliseconds> _lastAppOpenAdTime;
    std::optional<std::chrono::milliseconds> _lastInterstitialTime;
    std::optional<std::chrono::milliseconds> _lastRewardedVideoTime;
    int _softLaunchWithoutShow = 0;
};

} // namespace VornGames::Framework::Ads
