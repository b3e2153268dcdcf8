#pragma once

#include "app/Prelude.h"

// clang-format off
namespace App { struct CurrencyDatabase; struct ShopConfigData; }
namespace CustomizationSystem { struct CustomizationDatabase; }
// clang-format on

namespace Shop {

struct DailyOffer;

/// What things cost in the shop, in gems, so that an offer can be held to the shop's own price for the same thing.
namespace ShopPrices {

/// The shop's price for what the offer gives: its chest packs of that chest, a currency (gold, tickets) at the best
/// rate that a pack of it of no more than the offer's amount gives (the smallest pack's, for less than any), or a
/// costume or its fragments at the worth that the settings give one of its rarity, the worth that the lucky spin pays
/// out for one that the player has. Nothing when the shop sells no such thing.
std::optional<float> GetShopGemPrice(const DailyOffer& offer, const App::ShopConfigData& config,
                                     const CustomizationSystem::CustomizationDatabase& cosmetics);
/// The offer's own price, a price in gold counted at what the shop says a gem is worth in gold. Nothing for an offer
/// that is free, paid with an ad, or priced in another currency.
std::optional<float> GetOfferGemPrice(const DailyOffer& offer, const App::ShopConfigData& config,
                                      const App::CurrencyDatabase& currencies);

} // namespace ShopPrices
} // namespace Shop
