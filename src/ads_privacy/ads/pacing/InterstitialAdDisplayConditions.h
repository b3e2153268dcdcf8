#pragma once

#include "framework/configs/VornFrameworkConfigs.h"

namespace VornGames::Framework::Ads {

/// Decides whether enough has happened since the last ad for an interstitial to be shown.
class InterstitialAdDisplayConditions {
public:
    explicit InterstitialAdDisplayConditions(Ref<Configs::VornFrameworkConfigs> configs)
        : _configs(std::move(configs)) {}

    bool AreConditionsMet() const;

    void InterstitialDisplayed();
    /// A video that was watched to its reward counts as an interstitial's worth of advertising.
    void RewardedVideoDisplayed(bool completed);
    void IncreaseInterstitialCounter() { ++_gamesPlayedSinceLastInterstitial; }
    /// The condition ends with its owner.
    void AddCustomCondition(Owner owner, std::function<bool()> condition);

    std::string ToString() const;

private:
    struct CustomCondition {
        Owner owner;
        std::function<bool()> isMet;
    };

    bool AllowsFirst(double now) const;
    bool AllowsAnother(double now) const;

    Ref<Configs::VornFrameworkConfigs> _configs;
    std::vector<CustomCondition> _customConditions;
    int _gamesPlayedSinceLastInterstitial = 0;
    /// In unscaled time. A launch counts as coming a second after both, so that nobody is met by an ad at once.
    double _lastInterstitialTime = -1;
    double _lastRewardedVideoTime = -1;
};

} // namespace VornGames::Framework::Ads
