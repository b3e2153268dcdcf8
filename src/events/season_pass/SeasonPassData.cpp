/*
 * Answers lookups on a season's levels and on the shared mission tables, and vets those tables
 * when they are read. A missing key gives null, 0 or an empty list, and OnRead relies on those
 * answers to find incomplete entries.
 */
#include "events/season_pass/SeasonPassData.h"

namespace Events::SeasonPass {

int SeasonPassConfig::GetMaxCurrency() const {
    int total = 0;
    // The sum stays within int for parsed seasons, because ParseConfig caps each requirement at
    // INT32_MAX divided by the number of levels.
    for (const SeasonPassData& level : seasonPassData)
        total += level.currencyRequirement;
    return total;
}

std::string SeasonPassConfig::GetPreviewCostumeId() const {
    // Walks back from the last level, so the first match is the highest; the free side is not
    // looked at.
    for (auto level = seasonPassData.rbegin(); level != seasonPassData.rend(); ++level)
        if (level->premiumReward.rewardType == Shop::RewardType::Costume)
            return level->premiumReward.id;
    return "";
}

const MissionData* SeasonPassDatabase::FindMission(std::string_view id) const {
    const auto found = std::ranges::find_if(allMissions, [&](const MissionData* each) { return each->Id() == id; });
    return found != allMissions.end() ? *found : nullptr;
}

int SeasonPassDatabase::GetMissionCount(MissionType type) const {
    const int* count = MissionTypeCountPair.Find(type);
    return count ? *count : 0;
}

const std::vector<Difficulty>& SeasonPassDatabase::GetDifficulties(MissionType type) const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<Difficulty> None;
    const Difficulties* found = MissionTypeDifficultyPair.Find(type);
    return found ? found->difficulties : None;
}

void SeasonPassDatabase::OnRead(const Reader& reader) {
    for (const MissionType type : Missions::AllMissionTypes) {
        if (GetMissionCount(type) <= 0)
            reader.Fail(fmt::format("MissionTypeCountPair needs a count above 0 for {}", EnumName(type)));
        if (GetDifficulties(type).empty())
            reader.Fail(fmt::format("MissionTypeDifficultyPair needs a difficulty for {}", EnumName(type)));
    }
    for (const MissionListWithWeight& pool : weightedMissions) {
        if (pool.weight <= 0)
            reader.Fail("a pool of weightedMissions needs a weight above 0");
        // Compared by pointer. FindMission searches `allMissions` alone, so a mission known only
        // to a pool could not be found by its id.
        for (const MissionData* mission : pool.missions)
            if (std::ranges::find(allMissions, mission) == allMissions.end())
                reader.Fail(fmt::format("the pooled mission '{}' is not among allMissions", mission->Id()));
    }
}

} // namespace Events::SeasonPass
