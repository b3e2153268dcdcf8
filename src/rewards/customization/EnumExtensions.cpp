#include "rewards/customization/EnumExtensions.h"

#include "app/configs/RewardCurrency.h"

namespace CustomizationSystem::EnumExtensions {

namespace {

/// Whichever value of `To` has the same name.
template <class To, class From>
To Rename(From value, std::string_view parameter) {
    if (const auto renamed = EnumFromName<To>(EnumName(value)))
        return *renamed;
    throw std::out_of_range{fmt::format("{} is out of range: {}", parameter, static_cast<int>(value))};
}

/// The two lists name some currencies differently (the shop's "Gold" is the lucky spin's "Coin"): a currency's kind
/// becomes whichever of the other list's kinds names the same row.
template <class To, class From>
To RenameKind(From kind) {
    if (const CurrencyData* currency = FindRewardCurrency(kind, ""))
        return FindOwnKind<To>(*currency).value_or(To::Currency);
    return Rename<To>(kind, "rewardType");
}

} // namespace

LuckySpinRewardType ToLuckySpinRewardType(Shop::RewardType rewardType) {
    return RenameKind<LuckySpinRewardType>(rewardType);
}

Shop::RewardType ToRewardType(LuckySpinRewardType rewardType) {
    return RenameKind<Shop::RewardType>(rewardType);
}

CosmeticRarity ToCustomizationRarity(Rarity rarity) {
    return Rename<CosmeticRarity>(rarity, "rarity");
}

Rarity ToRarity(CosmeticRarity rarity) {
    return Rename<Rarity>(rarity, "rarity");
}

} // namespace CustomizationSystem::EnumExtensions
