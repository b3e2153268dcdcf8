#pragma once

#include <string>
#include <vector>

// clang-format off
namespace App { struct ShopConfigData; }
namespace Engine { class TableCheck; }
// clang-format on

namespace Shop {

/// Adds a line for each pack that could not be sold, and for refill settings that disagree.
void CheckShopTables(std::vector<std::string>& problems);

/// A coin pack gives the same gold in every tour, while a chest's gold grows with the tour's multiplier: each coin
/// pack has to give more gold for its gems than any chest pack gives at the largest multiplier of a tour.
void CheckCoinPacksKeepTheirWorth(const Engine::TableCheck& check, const App::ShopConfigData& config,
                                  float largestMultiplier);

/// The rules of the shop's configuration: packs of distinct ids that give what exists, at prices that can be paid.
void AddShopConfigRules();

} // namespace Shop
