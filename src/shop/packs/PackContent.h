#pragma once

#include "app/Prelude.h"
#include "core/currency/CurrencyData.h"

// clang-format off
namespace App { struct CurrencyDatabase; }
namespace Rewards { struct ChestData; }
namespace World { class CurrencyUtility; }
// clang-format on

namespace Shop {

/// What a pack is shown to hold before it is bought. A chest's amounts are a fresh draw each time, scaled for the
/// player's last tour, and its gear a range of copies.
struct PackContent {
    struct CurrencyAmount {
        const CurrencyData* currency = nullptr;
        int amount = 0;

        bool operator==(const CurrencyAmount&) const = default;
    };

    /// Each shown with its row's icon, in the pack's order.
    std::vector<CurrencyAmount> currencies;
    int minGear = 0;
    int maxGear = 0;

    /// So much of one currency; nothing for one that the shop does not grant, which has no bar.
    static PackContent OfCurrency(std::string_view currencyUid, int amount, const App::CurrencyDatabase& currencies);
    /// The chest's tickets are not shown.
    static PackContent OfChest(const Rewards::ChestData& chest, int tourIndex, const World::CurrencyUtility& utility);
    /// The copies that the fewest and the most pulls can give: each pull draws one tier's count, and a tier that gives
    /// none for this tour is never drawn.
    static std::pair<int, int> GetGearRange(const Rewards::ChestData& chest, int tourIndex);

    /// "x3", or "x1~5" for a range.
    std::string GetGearText() const;
    /// 0 for a currency that it does not show.
    int GetAmount(std::string_view currencyUid) const;

    bool operator==(const PackContent&) const = default;
};

} // namespace Shop
