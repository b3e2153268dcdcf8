/*
 * Looks through the loaded season pass database for repeated ids and for visit chests that the
 * chest database does not know.
 */
#include "events/season_pass/SeasonPassChecks.h"

#include "engine/assets/TableCheck.h"
#include "events/season_pass/SeasonPassData.h"
#include "rewards/chests/ChestData.h"

namespace Events::SeasonPass {

void CheckSeasonPassTables(std::vector<std::string>& problems) {
    const TableCheck check{problems, "data/events/season_pass/database.json"};
    const SeasonPassDatabase& database = Assets::Get<SeasonPassDatabase>();
    check.RequireUniqueIds(database.dailyChestData, &DailyChestData::id);
    for (const DailyChestData& day : database.dailyChestData)
        check.Require(Assets::Get<Rewards::ChestDatabase>().TryGetChestData(day.chestId),
                      "the visit chest '{}' is the chest '{}', which does not exist", day.id, day.chestId);
    // Missions are held by pointer and give their id through a method, so Id() stands where the
    // days above pass a field.
    check.RequireUniqueIds(database.allMissions, &MissionData::Id);
}

} // namespace Events::SeasonPass
