#pragma once

#include "app/Prelude.h"
#include "app/configs/ShopPacks.h"
#include "core/rewards/RewardInfo.h"

// What the lucky spin tells the rest of the game, over the event bus.
namespace LuckySpinSystem::Events {

/// A batch of spins of this pack was paid for, or taken free, just before its wheel opens.
struct LuckySpinPurchasedEvent {
    LuckySpinPack LuckySpinPack;
};

/// A spin's prize, as it was granted.
struct LuckySpinOpenedEvent {
    RewardInfoPtr RewardInfo;
};

} // namespace LuckySpinSystem::Events
