#pragma once

#include "shop/catalogue/Product.h"

namespace Shop::ShopUIExtensions {

/// A product's rewards, one of each kind.
using RewardSlots = OrderedMap<RewardType, Reward>;

/// Of two rewards of a kind the later holds. Throws `std::out_of_range` for tickets, which no product has.
inline RewardSlots ParseRewards(const Product& product) {
    RewardSlots slots;
    for (const Reward& reward : product.rewards) {
        if (reward.rewardType == RewardType::Ticket)
            throw std::out_of_range{"A product cannot hold tickets"};
        if (reward.rewardType != RewardType::None)
            slots.Set(reward.rewardType, reward);
    }
    return slots;
}

} // namespace Shop::ShopUIExtensions
