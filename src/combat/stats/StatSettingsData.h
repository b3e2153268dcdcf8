#pragma once

#include "combat/stats/StatData.h"

namespace Combat {

/// How an opponent is sized against the player's own stats, where the simulated progression has nothing to say.
class StatSettingsData : public Asset {
public:
    struct StatRange {
        const Combat::StatData* StatData = nullptr;
        FloatRange Range;
        float MinValue = 0;

        DESCRIBE(StatRange, (), StatData, Range, MinValue)
    };

    std::vector<StatRange> statRange;

    /// Both throw for a stat that has no entry.
    FloatRange GetStatRange(const StatData* stat) const { return GetEntry(stat).Range; }
    float GetMinValue(const StatData* stat) const { return GetEntry(stat).MinValue; }

private:
    const StatRange& GetEntry(const StatData* stat) const {
        const auto entry = std::ranges::find(statRange, stat, &StatRange::StatData);
        if (entry == statRange.end())
            throw std::out_of_range{fmt::format("The stat '{}' has no range", stat->Id)};
        return *entry;
    }

    DESCRIBE(StatSettingsData, (Asset), statRange)
};

} // namespace Combat
