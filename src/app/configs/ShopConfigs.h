#pragma once

#include "app/configs/ShopPacks.h"
#include "framework/configs/HalyxConfigWrapper.h"

namespace App {

struct RarityGemConversion {
    Rarity rarity = Rarity::Common;
    int gem = 0;

    DESCRIBE(RarityGemConversion, (), rarity, gem)
};

struct RewardTypeRarityGemConversionPair {
    LuckySpinRewardType rewardType{};
    std::vector<RarityGemConversion> conversion;

    DESCRIBE(RewardTypeRarityGemConversionPair, (), rewardType, conversion)
};

struct ShopConfigData {
    LuckySpinPacks luckySpinPacks;
    CoinPacks coinPacks;
    CurrencyPacks ticketPacks;
    ChestPacks chestPacks;
    /// Whether each gem pack has a first-purchase bonus of its own, rather than all sharing one.
    bool uniqueFirstTimeOffer = false;
    std::string gearFreeChestID;
    int gearFreeChestDailyLimit = 0;
    /// What a gem is worth in gold.
    float coinMultiplierAccordingToGem = 0;
    std::vector<RewardTypeRarityGemConversionPair> rewardTypeRarityGemConversionPair;

    /// What a cosmetic that the player already has is worth in gems.
    std::optional<int> FindGemAccordingToRarity(LuckySpinRewardType rewardType, Rarity rarity) const;
    /// The same, but throws `std::out_of_range` when it is not configured.
    int GetGemAccordingToRarity(LuckySpinRewardType rewardType, Rarity rarity) const;

    DESCRIBE(ShopConfigData, (), luckySpinPacks, coinPacks, ticketPacks, chestPacks, uniqueFirstTimeOffer,
             gearFreeChestID, gearFreeChestDailyLimit, coinMultiplierAccordingToGem, rewardTypeRarityGemConversionPair)
};

class ShopConfigs : public VornGames::Framework::Configs::HalyxConfigWrapper<ShopConfigData> {
public:
    ShopConfigs() : HalyxConfigWrapper("Shop Configs", "ShopConfigData") {}
};

} // namespace App
