#pragma once

#include "engine/Prelude.h"

namespace App {

// The backend sends both as these numbers.

/// A currency is `Currency`, with its row's id; the currencies before it are only read from older configs, as the
/// shop's are (`Shop::RewardType`).
enum class LuckySpinRewardType { Coin, Gem, CostumeFragment, Costume, Trail, SmashFX, Ticket, Currency };
DESCRIBE_ENUM(LuckySpinRewardType, Coin, Gem, CostumeFragment, Costume, Trail, SmashFX, Ticket, Currency)

constexpr bool IsCosmetic(LuckySpinRewardType type) {
    return type >= LuckySpinRewardType::CostumeFragment && type <= LuckySpinRewardType::SmashFX;
}

enum class Rarity { Common = 0, Rare = 2, Epic, Legendary, Mythic };
DESCRIBE_ENUM(Rarity, Common, Rare, Epic, Legendary, Mythic)

} // namespace App
