/*
 * Looks up a gem value in two steps, by reward type and then by rarity, with one variant for
 * optional and one for mandatory entries.
 */
#include "app/configs/ShopConfigs.h"

namespace App {

std::optional<int> ShopConfigData::FindGemAccordingToRarity(LuckySpinRewardType rewardType, Rarity rarity) const {
    const auto& pairs = rewardTypeRarityGemConversionPair;
    // Only the first pair of a type is searched; a rarity found solely in a later duplicate counts
    // as missing.
    const auto pair = std::ranges::find(pairs, rewardType, &RewardTypeRarityGemConversionPair::rewardType);
    if (pair == pairs.end())
        return std::nullopt;
    const auto conversion = std::ranges::find(pair->conversion, rarity, &RarityGemConversion::rarity);
    return conversion == pair->conversion.end() ? std::nullopt : std::optional{conversion->gem};
}

int ShopConfigData::GetGemAccordingToRarity(LuckySpinRewardType rewardType, Rarity rarity) const {
    // Tests for presence, so a configured value of 0 is returned rather than thrown on.
    if (const auto gems = FindGemAccordingToRarity(rewardType, rarity))
        return *gems;
    throw std::out_of_range{fmt::format("No gem conversion for a {} {}", EnumName(rarity), EnumName(rewardType))};
}

} // namespace App
