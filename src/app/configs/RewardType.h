#pragma once

#include "app/Prelude.h"

namespace Shop {

/// The kinds of thing that the shop sells.
enum class RewardType { None, Gold, Gem, Gear, Chest, Costume, CostumeFragment, Trail, SmashFX, Ticket };
DESCRIBE_ENUM(RewardType, None, Gold, Gem, Gear, Chest, Costume, CostumeFragment, Trail, SmashFX, Ticket)

} // namespace Shop
