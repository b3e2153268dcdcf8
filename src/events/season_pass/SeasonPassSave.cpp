/*
 * Builds a storage handle for each season pass value: a getter passes MakeKey a fixed name, or one
 * formatted with a chest id or a level, and supplies the default. These names are part of the
 * saved keys, so renaming one would leave existing progress behind under the old key.
 */
#include "events/season_pass/SeasonPassSave.h"

namespace Events::SeasonPass {

ISavableData<int> SeasonPassSave::GetMissionCurrency() const {
    return _savableDataFactory->Create(MakeKey("mission_currency"), 0);
}

ISavableData<bool> SeasonPassSave::GetSeasonPassBegan() const {
    return _savableDataFactory->Create(MakeKey("is_began"), false);
}

ISavableData<int> SeasonPassSave::GetVisitStreak() const {
    // Starts at -1 so that the first counted visit brings it to 0.
    return _savableDataFactory->Create(MakeKey("visit_streak"), -1);
}

ISavableData<int> SeasonPassSave::GetLastVisitedDay() const {
    return _savableDataFactory->Create(MakeKey("last_visited_day"), 0);
}

ISavableData<bool> SeasonPassSave::GetDailyChestClaimed(const std::string& dailyChestId) const {
    return _savableDataFactory->Create(MakeKey(fmt::format("daily_chest_{}_claimed", dailyChestId)), false);
}

ISavableData<bool> SeasonPassSave::GetSeasonPassItemClaimed(int level) const {
    return _savableDataFactory->Create(MakeKey(fmt::format("season_pass_{}_claimed", level)), false);
}

ISavableData<bool> SeasonPassSave::GetPremiumSeasonPassItemClaimed(int level) const {
    return _savableDataFactory->Create(MakeKey(fmt::format("season_pass_premium_{}_claimed", level)), false);
}

} // namespace Events::SeasonPass
