#pragma once

#include "app/Prelude.h"

namespace Shop {

/// The kinds of thing that the shop sells. A currency is `Currency`, with its row's id: the kinds before it that are
/// currencies are only read from older configs, and name their row through its `RewardKinds`.
enum class RewardType { None, Gold, Gem, Gear, Chest, Costume, CostumeFragment, Trail, SmashFX, Ticket, Currency };
DESCRIBE_ENUM(RewardType, None, Gold, Gem, Gear, Chest, Costume, CostumeFragment, Trail, SmashFX, Ticket, Currency)

} // namespace Shop
