#pragma once

#include "missions/MissionEnums.h"

// clang-format off
namespace App { class AnalyticService; }
namespace Missions { class MissionBase; }
namespace Progression { class RewardPathSave; }
// clang-format on

namespace Events::SeasonPass {

class SeasonPassService;

/// The pass's analytics events. Each carries the running season's points, its level (counted from 0) and its event
/// id; a caller makes sure that a season is running.
class SeasonPassAnalytics {
public:
    SeasonPassAnalytics(Ref<App::AnalyticService> analyticService, Ref<SeasonPassService> seasonPassService,
                        Ref<Progression::RewardPathSave> rewardPathSave);

    /// "battle_pass_mission_complete": a mission was completed, claimed or skipped.
    void TrackMissionCompleted(const Missions::MissionBase& mission, Missions::MissionActionType action) const;
    /// "battle_pass_mission_progression": where every running mission stands. Nothing before the pass is open.
    void TrackMissionProgression(const std::vector<const Missions::MissionBase*>& missions) const;
    /// "battle_pass_reward_claimed", with the level counted from 1.
    void TrackRewardClaimed(int level, bool isPremium) const;

private:
    /// The points, the level and the season, which every event carries.
    void AddSeason(OrderedMap<std::string, Json>& parameters) const;

    Ref<App::AnalyticService> _analyticService;
    Ref<SeasonPassService> _seasonPassService;
    Ref<Progression::RewardPathSave> _rewardPathSave;
};

} // namespace Events::SeasonPass
