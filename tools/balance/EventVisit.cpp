#include "EventVisit.h"

#include "Frames.h"
#include "events/ad_meter/RewardedMeterService.h"
#include "events/season_pass/SeasonPassService.h"
#include "missions/MissionBase.h"
#include "missions/MissionSave.h"
#include "shop/packs/RewardGrant.h"

namespace Balance {
namespace {

using Missions::MissionState;
using Missions::MissionType;

/// The days of a season's visit chests.
constexpr int VisitWeek = 7;

} // namespace

EventVisit::EventVisit() : _grant(Make<Shop::RewardGrant>()) {}

EventVisit::~EventVisit() = default;

std::vector<std::string> EventVisit::Visit(std::set<std::string>& finished) {
    InjectionContainer::GetInjector().Inject(_grant);
    FillMeter();
    // The season's service comes with its calendar event.
    _season = InjectionContainer::GetInjector().Get<Events::SeasonPass::SeasonPassService>();
    if (!_season || !_season->IsReady() || !_season->GetSave())
        return {};
    ClaimDailyChest();
    ClaimMissions();
    ClaimLevels();
    std::vector<std::string> news;
    if (auto season = NoteFinished(finished))
        news.push_back(std::move(*season));
    return news;
}

void EventVisit::FillMeter() {
    if (!_meter->IsReady())
        return;
    for (int ad = 0; ad < MeterAdsASitting; ++ad)
        _meter->AddRewardedAmount();
    std::vector<Events::Milestone> milestones;
    _meter->TryGetRewards(milestones);
    for (std::size_t index = 0; index < milestones.size(); ++index) {
        if (const std::optional<Shop::Reward> reward = _meter->Claim(index))
            Grant(*reward, Events::RewardedMeterService::AdPlacement);
    }
}

void EventVisit::ClaimDailyChest() {
    _season->RecordVisit(Events::SeasonPass::SeasonPassService::GetTodayOfMonth());
    const int weekStart = _season->GetVisitWeekStart();
    for (int day = weekStart; day < weekStart + VisitWeek; ++day) {
        if (const std::optional<std::string> chest = _season->ClaimDailyChest(day))
            Grant({.rewardType = Shop::RewardType::Chest, .id = *chest, .amount = 1},
                  fmt::format("daily_chest_day_{}", day));
    }
}

/// Done missions are claimed at double for an ad; a list that is all claimed gets its next round, as its button
/// offers.
void EventVisit::ClaimMissions() {
    for (const MissionType type : {MissionType::Daily, MissionType::Weekly, MissionType::Seasonly}) {
        const auto& missions = _season->GetMissions(type);
        for (const Owned<Missions::MissionBase>& mission : missions) {
            if (mission && mission->State() == MissionState::Completed)
                mission->Claim(2);
        }
        const bool allClaimed =
            !missions.empty() && std::ranges::all_of(missions, [](const Owned<Missions::MissionBase>& mission) {
                return mission && mission->State() == MissionState::Claimed;
            });
        if (!allClaimed)
            continue;
        const Ref<Missions::MissionSave> save = _season->GetMissionSave();
        const auto round = save->GetMissionTypesRound(type);
        round.Set(round.Get() + 1);
        Task<> populating = _season->PopulateMissions(type, true);
        Frames::RunUntil([&] { return populating.IsDone(); }, "the next round of missions");
    }
}

void EventVisit::ClaimLevels() {
    const Events::SeasonPass::SeasonPassConfig* config = _season->GetMissionConfig();
    if (!config)
        return;
    const int reached = Events::SeasonPass::SeasonPassService::GetReachedLevels(
        static_cast<float>(_season->GetMissionCurrency()), *config);
    for (int level = 1; level <= reached; ++level) {
        if (const std::optional<Shop::Reward> reward = _season->ClaimLevelReward(level, false))
            Grant(*reward, fmt::format("season_pass_level_{}", level));
    }
}

std::optional<std::string> EventVisit::NoteFinished(std::set<std::string>& finished) const {
    const Events::SeasonPass::SeasonPassConfig* config = _season->GetMissionConfig();
    const Events::SeasonPass::SeasonPassEvent* season = _season->GetSeasonPassEventConfig();
    if (!config || !season || config->seasonPassData.empty())
        return std::nullopt;
    const int reached = Events::SeasonPass::SeasonPassService::GetReachedLevels(
        static_cast<float>(_season->GetMissionCurrency()), *config);
    if (reached < std::ssize(config->seasonPassData) || !finished.insert(season->EventId()).second)
        return std::nullopt;
    const double daysLeft = static_cast<double>(_season->GetSeasonEndSec() - Clock::GetUnixTime()) / 86400;
    return fmt::format("SEASON {} finished, {:.1f} days before its end", season->EventId(), daysLeft);
}

void EventVisit::Grant(const Shop::Reward& reward, const std::string& placement) {
    _grant->Grant(reward, placement, true);
}

} // namespace Balance
