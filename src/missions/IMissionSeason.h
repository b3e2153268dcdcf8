#pragma once

#include "missions/MissionEnums.h"

namespace Missions {

class MissionBase;
class MissionSave;

/// The season that missions are counted for, as missions and their lists see it. The season pass, which sits above
/// the missions, answers it; it is bound from the pass's first calendar event on. Every read goes to the season that
/// runs at that moment, so one mission follows whichever season is running.
class IMissionSeason {
public:
    virtual ~IMissionSeason() = default;

    /// With the mission, after every change of progress that it accepted.
    Event<MissionBase&> OnMissionProgressChanged;
    /// After a mission or a level's reward has been claimed: whatever shows a badge looks again.
    Event<> OnChange;

    /// The mission lists have been loaded for the first visit of the menu.
    virtual bool IsReady() const = 0;

    /// The running season's mission values; null while no season runs.
    virtual Ref<MissionSave> GetMissionSave() const = 0;
    /// Missions count only once the trophy road's highest count has reached this.
    virtual float GetTrophyTarget() const = 0;
    /// The running season's end, Unix seconds; 0 while none runs.
    virtual std::int64_t GetSeasonEndSec() const = 0;

    /// Pays pass points into the running season, never past the most that its levels hold.
    virtual void GiveCurrency(int amount) = 0;
    virtual void TrackMissionAction(const MissionBase& mission, MissionActionType action) = 0;
    /// The list of that type, in list order.
    virtual const std::vector<Owned<MissionBase>>& GetMissions(MissionType type) const = 0;

    /// Loads the list from the running season's set, drawing a new set first when there is none or when forced.
    virtual Task<> PopulateMissions(MissionType type, bool forceRefresh) = 0;
    /// Puts a newly drawn mission of that difficulty in the place of the one at `index`, and gives it; null for an
    /// index outside the set, or when the mission at that place is no longer `missionId` (the set was drawn anew
    /// while an ad played), so that a swap never replaces a mission the player did not choose.
    virtual Task<Ref<MissionBase>> SkipSavedMission(MissionType type, Difficulty difficulty, int index,
                                                    std::string missionId) = 0;

    /// Some mission of a list is completed and waits to be claimed.
    virtual bool IsMissionsClaimable() const = 0;
    /// A visit chest that the player's visits have reached waits to be claimed.
    virtual bool IsDailyChestClaimable() const = 0;
};

} // namespace Missions
