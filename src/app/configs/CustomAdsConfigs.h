#pragma once

#include "framework/configs/HalyxConfigWrapper.h"

namespace App {

/// How far a new player gets before seeing an interstitial.
struct CustomAdsConfigData {
    /// In matches played.
    int levelBeforeInterstitialCustom = 0;
    float trophyBeforeInterstitialCustom = 0;

    DESCRIBE(CustomAdsConfigData, (), levelBeforeInterstitialCustom, trophyBeforeInterstitialCustom)
};

class CustomAdsConfigs : public VornGames::Framework::Configs::HalyxConfigWrapper<CustomAdsConfigData> {
public:
    CustomAdsConfigs() : HalyxConfigWrapper("Custom Ads Configs", "CustomAdsConfigData") {}
};

} // namespace App
