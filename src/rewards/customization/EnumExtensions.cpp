#include "rewards/customization/EnumExtensions.h"

namespace CustomizationSystem::EnumExtensions {

namespace {

/// Whichever value of `To` has the same name.
template <class To, class From>
To Rename(From value, std::string_view parameter) {
    if (const auto renamed = EnumFromName<To>(EnumName(value)))
        return *renamed;
    throw std::out_of_range{fmt::format("{} is out of range: {}", parameter, static_cast<int>(value))};
}

} // namespace

LuckySpinRewardType ToLuckySpinRewardType(Shop::RewardType rewardType) {
    if (rewardType == Shop::RewardType::Gold)
        return LuckySpinRewardType::Coin;
    return Rename<LuckySpinRewardType>(rewardType, "rewardType");
}

Shop::RewardType ToRewardType(LuckySpinRewardType rewardType) {
    if (rewardType == LuckySpinRewardType::Coin)
        return Shop::RewardType::Gold;
    return Rename<Shop::RewardType>(rewardType, "rewardType");
}

CosmeticRarity ToCustomizationRarity(Rarity rarity) {
    return Rename<CosmeticRarity>(rarity, "rarity");
}

Rarity ToRarity(CosmeticRarity rarity) {
    return Rename<Rarity>(rarity, "rarity");
}

} // namespace CustomizationSystem::EnumExtensions
