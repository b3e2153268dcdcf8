#include "shop/packs/ShopPrices.h"

#include "app/configs/ShopConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/EnumExtensions.h"
#include "shop/catalogue/DailyOffer.h"

namespace Shop::ShopPrices {
namespace {

/// Scaled from the pack itself rather than from a rate, so that a pack's own amount costs exactly its price.
float ScalePrice(const App::CurrencyPack& pack, int amount) {
    return static_cast<float>(pack.gemPrice) * static_cast<float>(amount) / static_cast<float>(pack.amount);
}

/// At the best rate that a pack of the currency of no more than `amount` gives (the smallest pack's, for less than
/// any).
template <class Pack>
std::optional<float> GetCurrencyPrice(const CurrencyData& currency, int amount, const std::vector<Pack>& packs) {
    const App::CurrencyPack* best = nullptr;
    const App::CurrencyPack* smallest = nullptr;
    for (const App::CurrencyPack& pack : packs) {
        if (pack.currencyUid != currency.Uid || pack.amount <= 0 || pack.gemPrice <= 0)
            continue;
        if (!smallest || pack.amount < smallest->amount)
            smallest = &pack;
        if (pack.amount <= amount && (!best || ScalePrice(pack, amount) < ScalePrice(*best, amount)))
            best = &pack;
    }
    if (!best)
        best = smallest;
    return best ? std::optional{ScalePrice(*best, amount)} : std::nullopt;
}

/// By the costume's rarity, so that fragments of one rarity cost the same in every offer. A costume is one whatever the
/// amount; fragments are counted.
std::optional<float> GetCostumePrice(const DailyOffer& offer, const App::ShopConfigData& config,
                                     const CustomizationSystem::CustomizationDatabase& cosmetics) {
    const CustomizationSystem::CostumeData* costume = cosmetics.GetCostume(offer.Id);
    // The cosmetics' own check refuses an uncommon costume, which the lucky spin has no rarity for.
    if (!costume || costume->Rarity == CustomizationSystem::CosmeticRarity::Uncommon)
        return std::nullopt;
    const bool whole = offer.RewardType == RewardType::Costume;
    const std::optional<int> gems =
        config.FindGemAccordingToRarity(whole ? LuckySpinRewardType::Costume : LuckySpinRewardType::CostumeFragment,
                                        CustomizationSystem::EnumExtensions::ToRarity(costume->Rarity));
    if (!gems)
        return std::nullopt;
    return static_cast<float>(*gems) * static_cast<float>(whole ? 1 : offer.Amount);
}

} // namespace

std::optional<float> GetShopGemPrice(const DailyOffer& offer, const App::ShopConfigData& config,
                                     const CustomizationSystem::CustomizationDatabase& cosmetics) {
    // A currency costs what its packs ask: the gold packs' for gold, the currency packs' (tickets) for the others.
    if (const CurrencyData* currency = GetCurrency(offer)) {
        return currency->Uid == App::CurrencyDatabase::GoldId
                   ? GetCurrencyPrice(*currency, offer.Amount, config.coinPacks.coinPacks)
                   : GetCurrencyPrice(*currency, offer.Amount, config.ticketPacks.currencyPacks);
    }
    switch (offer.RewardType) {
    case RewardType::Chest: {
        std::optional<float> cheapest;
        for (const App::ChestPack& pack : config.chestPacks.chestPacks) {
            if (pack.chestId == offer.Id && pack.gemPrice > 0)
                cheapest =
                    std::min(cheapest.value_or(static_cast<float>(pack.gemPrice)), static_cast<float>(pack.gemPrice));
        }
        return cheapest ? std::optional{*cheapest * static_cast<float>(offer.Amount)} : std::nullopt;
    }
    case RewardType::Costume:
    case RewardType::CostumeFragment: return GetCostumePrice(offer, config, cosmetics);
    default: return std::nullopt;
    }
}

std::optional<float> GetOfferGemPrice(const DailyOffer& offer, const App::ShopConfigData& config,
                                      const App::CurrencyDatabase& currencies) {
    if (offer.IsFree || offer.IsRewarded || !offer.PriceCurrency)
        return std::nullopt;
    if (offer.PriceCurrency == currencies.Gem())
        return static_cast<float>(offer.Price);
    if (offer.PriceCurrency == currencies.Gold() && config.coinMultiplierAccordingToGem > 0)
        return static_cast<float>(offer.Price) / config.coinMultiplierAccordingToGem;
    return std::nullopt;
}

} // namespace Shop::ShopPrices
