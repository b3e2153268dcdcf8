/*
 * Finds where the shop offers a given cosmetic: in a lucky spin pack or among the daily offers.
 * Each search has a form that works on plain data and one that takes the `ShopService`, which
 * answers false until the shop is ready. `found` is written only on success, so after a false it
 * still holds what the caller put there.
 */
#include "shop/packs/CosmeticSales.h"

#include "rewards/customization/EnumExtensions.h"

namespace Shop::CosmeticSales {
namespace {

// Kind and id must match within one category, so the same id under a kind not asked for does not
// count. Weights are not looked at.
bool PackHolds(const LuckySpinPack& pack, const std::string& id, std::span<const LuckySpinRewardType> rewardTypes) {
    return std::ranges::any_of(pack.rewardData, [&](const App::LuckySpinRewardData& category) {
        return std::ranges::find(rewardTypes, category.rewardType) != rewardTypes.end() &&
               std::ranges::find(category.rewardItems, id, &App::LuckySpinRewardItem::id) != category.rewardItems.end();
    });
}

} // namespace

bool IsItemSellOnLuckySpins(const IShopPacks& packs, const std::string& id, CustomizationSystem::CosmeticRarity rarity,
                            LuckySpinPack& found, std::span<const LuckySpinRewardType> rewardTypes) {
    // Pointers into `packs`, so that reordering copies no pack; only the match is copied, at the
    // end.
    std::vector<const LuckySpinPack*> ordered;
    for (const IShopPack& pack : packs) {
        if (const auto* luckySpin = std::get_if<LuckySpinPack>(&pack))
            ordered.push_back(luckySpin);
    }
    // Rarity is a preference, not a filter. For an Epic item, packs of Rare, Epic and Rare are
    // searched as Epic, then the two Rare ones in their old order.
    std::ranges::stable_partition(ordered, [rarity](const LuckySpinPack* pack) {
        return CustomizationSystem::EnumExtensions::ToCustomizationRarity(pack->rarity) == rarity;
    });
    const auto match =
        std::ranges::find_if(ordered, [&](const LuckySpinPack* pack) { return PackHolds(*pack, id, rewardTypes); });
    if (match == ordered.end())
        return false;
    found = **match;
    return true;
}

bool IsItemSellOnLuckySpins(const ShopService& shop, const std::string& id, CustomizationSystem::CosmeticRarity rarity,
                            LuckySpinPack& found, std::span<const LuckySpinRewardType> rewardTypes) {
    // Readiness is tested first, so the packs are not requested from a shop that is not ready.
    return shop.IsReady() &&
           IsItemSellOnLuckySpins(shop.GetShopPacks(ProductType::LuckySpin), id, rarity, found, rewardTypes);
}

bool IsItemSellOnOffers(std::span<const DailyOffer> offers, const std::string& id, DailyOffer& found,
                        std::span<const RewardType> rewardTypes) {
    // The first offer that passes wins, so with duplicates the order of the list decides.
    const auto match = std::ranges::find_if(offers, [&](const DailyOffer& offer) {
        // An ended day sells nothing: the way to it would end at a closed section.
        return offer.Id == id && std::ranges::find(rewardTypes, offer.RewardType) != rewardTypes.end() &&
               !HasEnded(offer);
    });
    if (match == offers.end())
        return false;
    found = *match;
    return true;
}

bool IsItemSellOnOffers(const ShopService& shop, const std::string& id, DailyOffer& found,
                        std::span<const RewardType> rewardTypes) {
    const std::optional<std::vector<DailyOffer>>& offers = shop.GetDailyOffers();
    // The order matters: the offers are dereferenced only once they are known to be there, and
    // missing offers count as not sold.
    return shop.IsReady() && offers && IsItemSellOnOffers(*offers, id, found, rewardTypes);
}

} // namespace Shop::CosmeticSales
