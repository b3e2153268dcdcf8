/*
 * Selects a tour's customization and weapon weights by index and draws an id from such a list.
 * Both weight getters go through GetEntry, so they treat an index alike, and they return
 * references into the configuration data, which must outlive their use.
 */
#include "app/configs/TourConfigs.h"

#include "app/meta/RandomExtensions.h"

namespace App {
namespace {

const CustomizationWeightAccordingTour& GetEntry(const TourConfigData& data, int tourIndex) {
    const auto& entries = data.customizationIDAccordingTours;
    if (entries.empty())
        throw std::out_of_range{"The tour configuration has no customization weights"};
    // With 3 entries, index 7 uses entry 2 and -1 uses entry 0. The empty check must come first,
    // since clamp needs an upper bound no lower than 0.
    return entries[static_cast<std::size_t>(std::clamp(tourIndex, 0, static_cast<int>(entries.size()) - 1))];
}

} // namespace

std::string DrawId(const std::vector<CustomizationWeight>& weights) {
    SubtractiveRandom random{Random::Shared().Range(0, std::numeric_limits<int>::max())};
    const auto* drawn = RandomExtensions::GetRandomWithWeightFunction(weights, &CustomizationWeight::weight, random);
    // An empty string means that nothing was drawn.
    return drawn ? drawn->id : "";
}

TourInfo TourSettings::GetTourInfoById(std::string_view id) const {
    const auto tour = std::ranges::find(tours, id, &TourInfo::id);
    // An unknown id yields a default TourInfo, not an error.
    return tour == tours.end() ? TourInfo{} : *tour;
}

const std::vector<CustomizationWeight>& TourConfigData::GetCustomizationWeights(int tourIndex,
                                                                                LuckySpinRewardType rewardType) const {
    const auto& pairs = GetEntry(*this, tourIndex).customizationWeights;
    const auto pair = std::ranges::find(pairs, rewardType, &CustomizationWeightRewardTypePair::rewardType);
    if (pair == pairs.end())
        throw std::out_of_range{fmt::format("Tour {} has no weights for {}", tourIndex, EnumName(rewardType))};
    return pair->weights;
}

const std::vector<CustomizationWeight>& TourConfigData::GetWeaponWeights(int tourIndex) const {
    return GetEntry(*this, tourIndex).weaponWeights;
}

} // namespace App
