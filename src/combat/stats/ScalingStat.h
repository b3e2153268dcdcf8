#pragma once

#include "combat/stats/StatData.h"

namespace Combat {

/// A stat's value at each level, beginning with level 0.
struct ScalingStat {
    const StatData* Stat = nullptr;
    std::vector<float> levelValues;

    /// The last value holds for all higher levels.
    float GetValueForLevel(int level) const {
        if (levelValues.empty())
            return 0;
        return levelValues[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(levelValues.size()) - 1))];
    }

    DESCRIBE(ScalingStat, (), Stat, levelValues)
};

} // namespace Combat
