#pragma once

#include "app/configs/RewardEnums.h"
#include "app/configs/RewardType.h"
#include "rewards/customization/CosmeticData.h"

/// Between the shop's, the lucky spin's and the cosmetics' names for the same things. Each throws `std::out_of_range`
/// for a value that the other side lacks.
namespace CustomizationSystem::EnumExtensions {

LuckySpinRewardType ToLuckySpinRewardType(Shop::RewardType rewardType);
Shop::RewardType ToRewardType(LuckySpinRewardType rewardType);
CosmeticRarity ToCustomizationRarity(Rarity rarity);
Rarity ToRarity(CosmeticRarity rarity);

} // namespace CustomizationSystem::EnumExtensions
