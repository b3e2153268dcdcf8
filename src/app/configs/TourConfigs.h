#pragma once

#include "app/configs/RewardEnums.h"
#include "framework/configs/HalyxConfigWrapper.h"

namespace App {

/// Factors on a tour's opponents, each from its weakest opponent to its strongest.
struct TourInfo {
    /// The tour's asset name.
    std::string id;
    FloatRange aiHpMultiplier;
    FloatRange aiAtkMultiplier;
    FloatRange aiBonusAtkMultiplier;
    FloatRange aiServeMultiplier;

    DESCRIBE(TourInfo, (), id, aiHpMultiplier, aiAtkMultiplier, aiBonusAtkMultiplier, aiServeMultiplier)
};

struct TourSettings {
    std::vector<TourInfo> tours;

    /// All zeros for a tour that is not listed.
    TourInfo GetTourInfoById(std::string_view id) const;

    DESCRIBE(TourSettings, (), tours)
};

struct CustomizationWeight {
    std::string id;
    int weight = 0;

    DESCRIBE(CustomizationWeight, (), id, weight)
};

/// Empty when no weight is above 0.
std::string DrawId(const std::vector<CustomizationWeight>& weights);

struct CustomizationWeightRewardTypePair {
    LuckySpinRewardType rewardType{};
    std::vector<CustomizationWeight> weights;

    DESCRIBE(CustomizationWeightRewardTypePair, (), rewardType, weights)
};

/// What the opponents of one tour are likely to wear and carry.
struct CustomizationWeightAccordingTour {
    std::vector<CustomizationWeightRewardTypePair> customizationWeights;
    std::vector<CustomizationWeight> weaponWeights;

    DESCRIBE(CustomizationWeightAccordingTour, (), customizationWeights, weaponWeights)
};

struct TourConfigData {
    TourSettings tourSettings;
    /// By tour index.
    std::vector<CustomizationWeightAccordingTour> customizationIDAccordingTours;

    /// Both clamp the index, and throw `std::out_of_range` when the configuration has nothing for them.
    const std::vector<CustomizationWeight>& GetCustomizationWeights(int tourIndex,
                                                                    LuckySpinRewardType rewardType) const;
    const std::vector<CustomizationWeight>& GetWeaponWeights(int tourIndex) const;

    DESCRIBE(TourConfigData, (), tourSettings, customizationIDAccordingTours)
};

class TourConfigs : public VornGames::Framework::Configs::HalyxConfigWrapper<TourConfigData> {
public:
    TourConfigs() : HalyxConfigWrapper("Tour Configs", "TourConfigData") {}
};

} // namespace App
