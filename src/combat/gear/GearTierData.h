#pragma once

#include "engine/Prelude.h"

namespace Combat {

struct GearTierUpgradeCostData {
    int CopiesCost = 0;
    int GoldCost = 0;

    static const GearTierUpgradeCostData FirstTier;

    bool operator==(const GearTierUpgradeCostData&) const = default;

    DESCRIBE(GearTierUpgradeCostData, (), CopiesCost, GoldCost)
};

inline constexpr GearTierUpgradeCostData GearTierUpgradeCostData::FirstTier{1, 0};

/// How rare an item is: the colours of its card and what its levels cost.
struct GearTierData : Asset {
    std::string Id;
    std::string NameKey;
    Color GearBgColor1;
    Color GearBgColor2;
    /// Entry n takes an item from level n to the next, so the first is the copy that makes it owned.
    std::vector<GearTierUpgradeCostData> UpdgradeCosts;

    int GetMaxLevel() const { return static_cast<int>(UpdgradeCosts.size()); }

    /// What it costs to reach that level; nothing for one beyond the last.
    std::optional<GearTierUpgradeCostData> GetUpgradeCostForLevel(int level) const {
        if (level > GetMaxLevel())
            return std::nullopt;
        return level <= 0 ? GearTierUpgradeCostData::FirstTier : UpdgradeCosts[static_cast<std::size_t>(level - 1)];
    }

    /// The cost of going on from `level`, if there is a next level and the copies and gold are enough for it.
    std::optional<GearTierUpgradeCostData> FindAffordableUpgrade(int level, int copies, float gold) const {
        if (level >= GetMaxLevel())
            return std::nullopt;
        const auto cost = GetUpgradeCostForLevel(level + 1);
        return copies >= cost->CopiesCost && gold >= static_cast<float>(cost->GoldCost) ? cost : std::nullopt;
    }

    DESCRIBE(GearTierData, (Asset), Id, NameKey, GearBgColor1, GearBgColor2, UpdgradeCosts)
};

} // namespace Combat
