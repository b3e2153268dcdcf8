#pragma once

#include "app/prefs/ISavableDataFactory.h"
#include "missions/MissionEnums.h"

namespace Missions {

/// The missions of one list, in list order: definition ids with the difficulty each was handed out with.
struct SavedMissions {
    std::vector<std::string> Ids;
    std::vector<Difficulty> Difficulties;

    DESCRIBE(SavedMissions, (), Ids, Difficulties)
};

/// What one season remembers of its missions, each value kept under a key of its own in the preferences, every key
/// beginning with the season's event id so that no two seasons share anything. Nothing is cached: each call goes to
/// the store.
class MissionSave : public Object {
public:
    explicit MissionSave(std::string eventId) : _eventID(std::move(eventId)) {}

    const std::string& GetEventId() const { return _eventID; }

    /// The list's current set; nothing stored until the first one is drawn.
    ISavableData<SavedMissions> GetSavedMissions(MissionType type) const;
    /// When the list's rotation ends, in server time, Unix seconds; 0 until it is first set.
    ISavableData<std::int64_t> GetMissionsEndTimeEpoch(MissionType type) const;
    /// Starts at 1; each further set within one rotation is a round more.
    ISavableData<int> GetMissionTypesRound(MissionType type) const;

    // A mission's values, by its definition, difficulty and list: not by its place in the list.

    ISavableData<MissionState> GetMissionState(const std::string& missionId, Difficulty difficulty,
                                               MissionType type) const;
    /// A target fixed while playing; -1 for none.
    ISavableData<float> GetMissionOverridenTarget(const std::string& missionId, Difficulty difficulty,
                                                  MissionType type) const;
    ISavableData<float> GetMissionProgress(const std::string& missionId, Difficulty difficulty, MissionType type) const;

    /// Hands a mission out afresh: in progress, with nothing counted and no target fixed.
    void ResetMission(const std::string& missionId, Difficulty difficulty, MissionType type) const;

protected:
    /// "event_<id>_" followed by the value's own part.
    std::string MakeKey(std::string_view rest) const;

    Inject<ISavableDataFactory> _savableDataFactory{this};

private:
    std::string MakeMissionKey(const std::string& missionId, Difficulty difficulty, MissionType type,
                               std::string_view value) const;

    std::string _eventID;
};

} // namespace Missions
