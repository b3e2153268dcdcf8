#pragma once

#include "app/Prelude.h"
#include "app/configs/RewardCurrency.h"
#include "app/configs/ShopPacks.h"

namespace LuckySpinSystem {

/// What one slot of the wheel offers, and what it gives when the wheel stops on it.
struct LuckySpinSlot {
    LuckySpinRewardItem item;
    LuckySpinRewardType type{};
    /// The rarity of the category that it came from.
    Rarity rarity = Rarity::Common;

    /// A backend's amount below 1 still gives one.
    int GetAmount() const { return std::max(1, item.amount); }
    /// Null for a prize that is no currency.
    const CurrencyData* GetCurrency() const { return FindRewardCurrency(type, item.id); }

    bool operator==(const LuckySpinSlot&) const = default;
};

} // namespace LuckySpinSystem
