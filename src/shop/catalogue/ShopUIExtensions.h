#pragma once

#include "app/configs/RewardCurrency.h"
#include "shop/catalogue/Product.h"

namespace Shop::ShopUIExtensions {

/// A product's rewards, one of each kind and one of each currency: by the currency's id, or else the kind's name.
using RewardSlots = OrderedMap<std::string, Reward>;

inline std::string GetSlot(const Reward& reward) {
    const CurrencyData* currency = FindRewardCurrency(reward.rewardType, reward.id);
    return currency ? currency->Uid : EnumName(reward.rewardType);
}
inline std::string GetSlot(RewardType kind) {
    return EnumName(kind);
}

/// Of two rewards of a slot the later holds.
inline RewardSlots ParseRewards(const Product& product) {
    RewardSlots slots;
    for (const Reward& reward : product.rewards) {
        if (reward.rewardType != RewardType::None)
            slots.Set(GetSlot(reward), reward);
    }
    return slots;
}

} // namespace Shop::ShopUIExtensions
