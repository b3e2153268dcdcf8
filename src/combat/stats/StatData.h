#pragma once

#include "engine/Prelude.h"

namespace Combat {

/// Names a number that a character or a ball carries. The asset itself is the stat's identity.
struct StatData : Asset {
    std::string Id;

    DESCRIBE(StatData, (Asset), Id)
};

struct StatValue {
    const Combat::StatData* StatData = nullptr;
    float Value = 0;

    DESCRIBE(StatValue, (), StatData, Value)
};

/// The stats that every character has.
struct StatDatabase : Asset {
    std::vector<const StatData*> PlayerStats;
    /// Current health: damage lowers its base value.
    const StatData* Hp = nullptr;
    /// What a hit adds to the ball's attack.
    const StatData* Attack = nullptr;
    /// What a perfect shot adds on top.
    const StatData* BonusAttack = nullptr;
    /// What a serve adds on top.
    const StatData* Service = nullptr;

    DESCRIBE(StatDatabase, (Asset), PlayerStats, Hp, Attack, BonusAttack, Service)
};

} // namespace Combat
