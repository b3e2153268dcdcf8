#include "shop/packs/ShopPrices.h"

#include "app/configs/ShopConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "shop/catalogue/DailyOffer.h"

namespace Shop::ShopPrices {
namespace {

/// Scaled from the pack itself rather than from a rate, so that a pack's own gold costs exactly its price.
float ScalePrice(const App::CoinPack& pack, int gold) {
    return static_cast<float>(pack.gemPrice) * static_cast<float>(gold) / static_cast<float>(pack.amount);
}

std::optional<float> GetGoldPrice(int gold, const App::ShopConfigData& config) {
    const App::CoinPack* best = nullptr;
    const App::CoinPack* smallest = nullptr;
    for (const App::CoinPack& pack : config.coinPacks.coinPacks) {
        if (pack.amount <= 0 || pack.gemPrice <= 0)
            continue;
        if (!smallest || pack.amount < smallest->amount)
            smallest = &pack;
        if (pack.amount <= gold && (!best || ScalePrice(pack, gold) < ScalePrice(*best, gold)))
            best = &pack;
    }
    if (!best)
        best = smallest;
    return best ? std::optional{ScalePrice(*best, gold)} : std::nullopt;
}

} // namespace

std::optional<float> GetShopGemPrice(const DailyOffer& offer, const App::ShopConfigData& config) {
    // Of the currencies only gold has a price in gems: that of the gold packs.
    if (const CurrencyData* currency = GetCurrency(offer))
        return currency->Uid == App::CurrencyDatabase::GoldId ? GetGoldPrice(offer.Amount, config) : std::nullopt;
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
