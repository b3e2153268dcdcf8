#pragma once

#include "engine/Prelude.h"

namespace App {

// The backend sends both as these numbers.

enum class LuckySpinRewardType { Coin, Gem, CostumeFragment, Costume, Trail, SmashFX, Ticket };
DESCRIBE_ENUM(LuckySpinRewardType, Coin, Gem, CostumeFragment, Costume, Trail, SmashFX, Ticket)

constexpr bool IsCosmetic(LuckySpinRewardType type) {
    return type >= LuckySpinRewardType::CostumeFragment && type <= LuckySpinRewardType::SmashFX;
}

enum class Rarity { Common = 0, Rare = 2, Epic, Legendary, Mythic };
DESCRIBE_ENUM(Rarity, Common, Rare, Epic, Legendary, Mythic)

} // namespace App
