#pragma once

#include "app/Prelude.h"

// clang-format off
namespace App { struct CurrencyDatabase; }
namespace Rewards { struct ChestData; }
namespace World { class CurrencyUtility; }
// clang-format on

namespace Shop {

/// What a pack is shown to hold before it is bought. A chest's amounts are a fresh draw each time, scaled for the
/// player's last tour, and its gear a range of copies.
struct PackContent {
    int gold = 0;
    int gem = 0;
    int ticket = 0;
    int minGear = 0;
    int maxGear = 0;

    /// So much of one currency; nothing for a currency that no slot shows.
    static PackContent OfCurrency(std::string_view currencyUid, int amount, const App::CurrencyDatabase& currencies);
    /// The chest's tickets are not shown.
    static PackContent OfChest(const Rewards::ChestData& chest, int tourIndex, const World::CurrencyUtility& utility);
    /// The copies that the fewest and the most pulls can give: each pull draws one tier's count, and a tier that gives
    /// none for this tour is never drawn.
    static std::pair<int, int> GetGearRange(const Rewards::ChestData& chest, int tourIndex);

    /// "x3", or "x1~5" for a range.
    std::string GetGearText() const;

    bool operator==(const PackContent&) const = default;
};

} // namespace Shop
