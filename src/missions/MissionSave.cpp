/*
 * Builds the preference key of each season value and asks the factory for a handle to it, together
 * with the default that stands while nothing is stored. List values are keyed by mission type,
 * mission values by type, definition and difficulty as well.
 */
#include "missions/MissionSave.h"

namespace Missions {

std::string MissionSave::MakeKey(std::string_view rest) const {
    return fmt::format("event_{}_{}", _eventID, rest);
}

// For the event "s1", a hard daily "win_duels" keeps its progress under
// "event_s1_missionType_Daily_mission_win_duels_difficulty_Hard_progress". Changing the format, an
// enumerator's name or a definition's id leaves the values already saved out of reach.
std::string MissionSave::MakeMissionKey(const std::string& missionId, Difficulty difficulty, MissionType type,
                                        std::string_view value) const {
    return MakeKey(fmt::format("missionType_{}_mission_{}_difficulty_{}_{}", EnumName(type), missionId,
                               EnumName(difficulty), value));
}

ISavableData<SavedMissions> MissionSave::GetSavedMissions(MissionType type) const {
    return _savableDataFactory->Create(MakeKey(fmt::format("{}_mission_ids", EnumName(type))), SavedMissions{});
}

ISavableData<std::int64_t> MissionSave::GetMissionsEndTimeEpoch(MissionType type) const {
    return _savableDataFactory->Create(MakeKey(fmt::format("{}_duration", EnumName(type))), std::int64_t{0});
}

ISavableData<int> MissionSave::GetMissionTypesRound(MissionType type) const {
    return _savableDataFactory->Create(MakeKey(fmt::format("{}_round", EnumName(type))), 1);
}

ISavableData<MissionState> MissionSave::GetMissionState(const std::string& missionId, Difficulty difficulty,
                                                        MissionType type) const {
    return _savableDataFactory->Create(MakeMissionKey(missionId, difficulty, type, "state"), MissionState::InProgress);
}

ISavableData<float> MissionSave::GetMissionOverridenTarget(const std::string& missionId, Difficulty difficulty,
                                                           MissionType type) const {
    // The default is -1 because 0 is a valid fixed target: `FixDamageTarget` takes any value from
    // 0 up as already worked out.
    return _savableDataFactory->Create(MakeMissionKey(missionId, difficulty, type, "overriden_target"), -1.0F);
}

ISavableData<float> MissionSave::GetMissionProgress(const std::string& missionId, Difficulty difficulty,
                                                    MissionType type) const {
    return _savableDataFactory->Create(MakeMissionKey(missionId, difficulty, type, "progress"), 0.0F);
}

// A mission drawn again with the same difficulty and list gets the same keys, so without this it
// would start with its old progress or already claimed. Dropping the fixed target lets a damage
// mission be sized anew at the player's present trophies.
void MissionSave::ResetMission(const std::string& missionId, Difficulty difficulty, MissionType type) const {
    GetMissionState(missionId, difficulty, type).Set(MissionState::InProgress);
    GetMissionProgress(missionId, difficulty, type).Set(0.0F);
    GetMissionOverridenTarget(missionId, difficulty, type).Set(-1.0F);
}

} // namespace Missions
