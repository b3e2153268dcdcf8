/*
 * Rates an opponent by dividing its health and attack by the player's totals and looking each
 * ratio up in the configured ranges.
 */
#include "combat/difficulty/DifficultyLevelService.h"

#include "combat/gear/GearUtility.h"

namespace Combat {

DifficultyLevel
DifficultyLevelService::GetDifficultyLevel(const OrderedMap<const StatData*, float>& opponentStats) const {
    DifficultyLevel hardest = DifficultyLevel::Easy;
    // An opponent with 150 attack against the player's 100 has a ratio of 1.5. If that reads as
    // Hard and health as Easy, the result is Hard.
    for (const StatData* stat : {_statDatabase->Hp, _statDatabase->Attack})
        hardest = std::max(hardest, GetLevelOfRatio(stat, opponentStats.At(stat) / _gearUtility->GetTotalStat(stat)));
    return hardest;
}

DifficultyLevel DifficultyLevelService::GetLevelOfRatio(const StatData* stat, float ratio) const {
    const auto& tables = _settingsData->DifficultyRanges;
    const auto table = std::ranges::find(tables, stat, &DifficultyStatRanges::StatData);
    if (table == tables.end())
        throw std::out_of_range{fmt::format("The stat '{}' has no difficulty ranges", stat->Id)};
    for (const DifficultyLevelRanges& range : table->DifficultyLevelRangesList) {
        // An entry without a test is passed over.
        if (range.Value && range.Value->Holds(ratio))
            return range.Level;
    }
    // A ratio that falls in a gap between the ranges counts as Medium.
    return DifficultyLevel::Medium;
}

} // namespace Combat
