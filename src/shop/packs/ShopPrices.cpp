#include "shop/packs/ShopPrices.h"

#include "app/configs/ShopConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "shop/catalogue/DailyOffer.h"

namespace Shop::ShopPrices {
namespace {

std::optional<float> GetCoinPrice(int coins, const App::ShopConfigData& config) {
    std::optional<float> best;
    const App::CoinPack* smallest = nullptr;
    for (const App::CoinPack& pack : config.coinPacks.coinPacks) {
        if (pack.amount <= 0 || pack.gemPrice <= 0)
            continue;
        if (!smallest || pack.amount < smallest->amount)
            smallest = &pack;
        const float rate = static_cast<float>(pack.gemPrice) / static_cast<float>(pack.amount);
        if (pack.amount <= coins && (!best || rate < *best))
            best = rate;
    }
    if (!best && smallest)
        best = static_cast<float>(smallest->gemPrice) / static_cast<float>(smallest->amount);
    return best ? std::optional{*best * static_cast<float>(coins)} : std::nullopt;
}

} // namespace

std::optional<float> GetShopGemPrice(const DailyOffer& offer, const App::ShopConfigData& config) {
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
    case RewardType::Gold: return GetCoinPrice(offer.Amount, config);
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
