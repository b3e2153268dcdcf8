#pragma once

#include "shop/catalogue/ShopService.h"

#include <span>

// clang-format off
namespace CustomizationSystem { enum class CosmeticRarity; }
// clang-format on

/// Where the shop sells a cosmetic that the player lacks, so that the customization screen can lead there: a lucky
/// spin pack whose prizes hold it, or a daily offer of it. Each answers with the first place found, or false and
/// leaves `found` as it was.
namespace Shop::CosmeticSales {

/// Packs of the cosmetic's own rarity are tried first, then the others; within each group the shop's order holds.
/// Only prize categories of one of `rewardTypes` count.
bool IsItemSellOnLuckySpins(const IShopPacks& packs, const std::string& id, CustomizationSystem::CosmeticRarity rarity,
                            LuckySpinPack& found, std::span<const LuckySpinRewardType> rewardTypes);
/// The same over the shop's lucky spin packs; false until the shop is ready.
bool IsItemSellOnLuckySpins(const ShopService& shop, const std::string& id, CustomizationSystem::CosmeticRarity rarity,
                            LuckySpinPack& found, std::span<const LuckySpinRewardType> rewardTypes);

/// The first offer, in the event's order, that gives that id as one of `rewardTypes`: a costume is sold by its
/// fragments too, when the caller asks for both.
bool IsItemSellOnOffers(std::span<const DailyOffer> offers, const std::string& id, DailyOffer& found,
                        std::span<const RewardType> rewardTypes);
/// The same over the shop's daily offers; false until the shop is ready and an event has set them.
bool IsItemSellOnOffers(const ShopService& shop, const std::string& id, DailyOffer& found,
                        std::span<const RewardType> rewardTypes);

} // namespace Shop::CosmeticSales
