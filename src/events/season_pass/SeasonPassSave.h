#pragma once

#include "missions/MissionSave.h"

namespace Events::SeasonPass {

/// What the pass remembers of one season, beside its missions: its points, which rewards and visit chests were
/// claimed, the visits, and whether its opening was shown. Each value is a preference of its own whose key begins
/// with the event id, so a new season starts from the defaults and an old one's values stay where they are.
class SeasonPassSave : public Missions::MissionSave {
public:
    using MissionSave::MissionSave;

    /// The pass points collected this season.
    ISavableData<int> GetMissionCurrency() const;
    /// The season's opening has been shown.
    ISavableData<bool> GetSeasonPassBegan() const;
    /// The days visited, less one: the last visit chest that the player may claim. -1 before the first visit.
    ISavableData<int> GetVisitStreak() const;
    /// The day of the month of the last visit that counted; 0 before the first.
    ISavableData<int> GetLastVisitedDay() const;
    ISavableData<bool> GetDailyChestClaimed(const std::string& dailyChestId) const;
    /// For a level counted from 1.
    ISavableData<bool> GetSeasonPassItemClaimed(int level) const;
    ISavableData<bool> GetPremiumSeasonPassItemClaimed(int level) const;
};

} // namespace Events::SeasonPass
