/*
 * Turns mission and reward happenings into named analytics events, each a map of parameters handed
 * to the analytics service. The points and the season are read from the season pass service at the
 * moment of the call, so an event shows the state after whatever the caller has already changed.
 * Both mission events take their season fields from AddSeason; the reward event fills in its own.
 */
#include "events/season_pass/SeasonPassAnalytics.h"

#include "app/analytics/AnalyticService.h"
#include "events/season_pass/SeasonPassService.h"
#include "missions/MissionBase.h"
#include "progression/road/RewardPathSave.h"

namespace Events::SeasonPass {

SeasonPassAnalytics::SeasonPassAnalytics(Ref<App::AnalyticService> analyticService,
                                         Ref<SeasonPassService> seasonPassService,
                                         Ref<Progression::RewardPathSave> rewardPathSave)
    : _analyticService(std::move(analyticService)),
      _seasonPassService(std::move(seasonPassService)),
      _rewardPathSave(std::move(rewardPathSave)) {}

void SeasonPassAnalytics::AddSeason(OrderedMap<std::string, Json>& parameters) const {
    const int points = _seasonPassService->GetMissionCurrency();
    const int level =
        SeasonPassService::GetSeasonPassLevel(static_cast<float>(points), _seasonPassService->GetMissionConfig());
    const SeasonPassEvent* season = _seasonPassService->GetSeasonPassEventConfig();
    parameters.Set("bp_currency", std::to_string(points));
    parameters.Set("bp_milestone", std::to_string(level));
    // Without a season config the number is sent as an empty text instead of being left out.
    parameters.Set("bp_season_no", season ? season->EventId() : "");
}

void SeasonPassAnalytics::TrackMissionCompleted(const Missions::MissionBase& mission,
                                                Missions::MissionActionType action) const {
    OrderedMap<std::string, Json> parameters;
    parameters.Set("bp_action", EnumName(action));
    AddSeason(parameters);
    parameters.Set("bp_mission_id", mission.GetKey());
    _analyticService->TrackCustom("battle_pass_mission_complete", parameters);
}

void SeasonPassAnalytics::TrackMissionProgression(const std::vector<const Missions::MissionBase*>& missions) const {
    // Compared with the highest trophies, not the current ones: with a target of 300, a highest
    // count of 299 sends nothing and 300 sends the event.
    if (_seasonPassService->GetTrophyTarget() > static_cast<float>(_rewardPathSave->GetLastHighestTrophies()))
        return;
    // Made an object from the start, so that an empty mission list is sent as `{}` and not as
    // `null`. Missions are keyed by GetKey(), so a repeated key would keep only the last progress.
    Json progression = Json::object();
    for (const Missions::MissionBase* mission : missions)
        // In the float's own short form, 0.2 and not 0.20000000298.
        progression[mission->GetKey()] = std::stod(fmt::format("{}", mission->Progress()));
    OrderedMap<std::string, Json> parameters;
    parameters.Set("bp_progression", progression.dump());
    AddSeason(parameters);
    _analyticService->TrackCustom("battle_pass_mission_progression", parameters);
}

// Does without AddSeason: the tier is the level being claimed, which may lie below the one the
// points have reached, and no `bp_milestone` is sent.
void SeasonPassAnalytics::TrackRewardClaimed(int level, bool isPremium) const {
    const int points = _seasonPassService->GetMissionCurrency();
    const SeasonPassEvent* season = _seasonPassService->GetSeasonPassEventConfig();
    OrderedMap<std::string, Json> parameters;
    parameters.Set("bp_currency", std::to_string(points));
    parameters.Set("bp_reward_tier", std::to_string(level));
    parameters.Set("bp_pass_type", isPremium ? "pass" : "free");
    parameters.Set("bp_season_no", season ? season->EventId() : "");
    _analyticService->TrackCustom("battle_pass_reward_claimed", parameters);
}

} // namespace Events::SeasonPass
