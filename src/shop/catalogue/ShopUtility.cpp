#include "shop/catalogue/ShopUtility.h"

#include "app/features/IRoadUnlocks.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/kinds/UnlockRewards.h"
#include "shop/catalogue/ShopSettingsData.h"

namespace Shop {
namespace {

/// A gold pack is one too.
const CurrencyPack* FindCurrencyPack(const IShopPack& pack) {
    // get_if matches only the exact type held, so a CoinPack would be missed by the test for
    // CurrencyPack even though it converts to one.
    if (const auto* coins = std::get_if<CoinPack>(&pack))
        return coins;
    return std::get_if<CurrencyPack>(&pack);
}

} // namespace

bool ShopUtility::IsAvailable(const IShopPack& pack) const {
    if (const auto* wheel = std::get_if<LuckySpinPack>(&pack))
        return IsAvailableLuckySpin(*wheel);
    if (const CurrencyPack* currency = FindCurrencyPack(pack))
        return IsCurrencyAvailable(*currency);
    return true;
}

bool ShopUtility::IsAvailable(ShopCardKind card, const IShopPack& pack) const {
    if (card == ShopCardKind::Ticket && !_roadUnlocks->IsFeatureUnlocked(_featureDatabase->Challenges))
        return false;
    return IsAvailable(pack);
}

// One owned costume hides the whole bundle; a bundle without costumes or fragments passes.
bool ShopUtility::IsAvailableShopBundle(const Product& product) const {
    return std::ranges::none_of(product.rewards, [this](const Reward& reward) {
        const bool isCostume =
            reward.rewardType == RewardType::Costume || reward.rewardType == RewardType::CostumeFragment;
        return isCostume && _customizationService->HasCostume(reward.id);
    });
}

const Template* ShopUtility::GetFallbackShopUI(ProductType productType) const {
    return _shopSettings->FallBackUIElements.GetOr(productType, nullptr);
}

// One missing item in one cosmetic category is enough. A wheel without a cosmetic category is
// never available.
bool ShopUtility::IsAvailableLuckySpin(const LuckySpinPack& pack) const {
    return std::ranges::any_of(pack.rewardData, [this](const LuckySpinRewardData& category) {
        const auto isMissing = [&](const LuckySpinRewardItem& item) {
            return !_customizationService->HasCosmetic(category.rewardType, item.id);
        };
        return IsCosmetic(category.rewardType) && std::ranges::any_of(category.rewardItems, isMissing);
    });
}

bool ShopUtility::IsCurrencyAvailable(const CurrencyPack& pack) const {
    return pack.currencyUid != _currencyDatabase->Ticket()->Uid ||
           _roadUnlocks->IsFeatureUnlocked(_featureDatabase->Challenges);
}

} // namespace Shop
