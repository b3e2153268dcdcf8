/*
 * Plays the live events' part of a sitting: it fills the rewarded meter, then takes the season's
 * daily chests, missions and levels, and returns a line of news when the season is finished. Visit
 * looks the season's service up anew and the other steps use it through _season, so they must run
 * after its readiness check. Meter, chest and level rewards go through Grant, while missions pay
 * through their own Claim. Progress that must outlast this object is kept in the caller's Seen.
 */
#include "EventVisit.h"

#include "Frames.h"
#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "backend/library/session/Session.h"
#include "events/rewarded_meter/RewardedMeterService.h"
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

std::vector<std::string> EventVisit::Visit(Seen& seen) {
    // _grant is made by hand in the constructor, so it gets its dependencies here, before
    // FillMeter can grant through it.
    InjectionContainer::GetInjector().Inject(_grant);
    FillMeter();
    // The season's service comes with its calendar event.
    _season = InjectionContainer::GetInjector().Get<Events::SeasonPass::SeasonPassService>();
    // The meter is already filled by now, so it pays even when no season is running.
    if (!_season || !_season->IsReady() || !_season->GetSave())
        return {};
    ClaimDailyChest();
    ClaimMissions();
    // Levels come after missions, so that season currency gained from those claims counts in the
    // same visit.
    ClaimLevels();
    std::vector<std::string> news;
    if (auto season = NoteProgress(seen))
        news.push_back(std::move(*season));
    return news;
}

void EventVisit::FillMeter() {
    // The road opens the meter's button.
    const Ref<Events::RewardedMeterService> meter = _meter;
    if (!meter || !_unlocks->IsFeatureUnlocked(_features->RewardedMeter) || !meter->IsReady())
        return;
    for (int ad = 0; ad < MeterAdsASitting; ++ad)
        meter->AddRewardedAmount();
    std::vector<Events::Milestone> milestones;
    meter->TryGetRewards(milestones);
    for (std::size_t index = 0; index < milestones.size(); ++index) {
        if (const std::optional<Shop::Reward> reward = meter->Claim(index))
            Grant(*reward, Events::RewardedMeterService::AdPlacement);
    }
}

void EventVisit::ClaimDailyChest() {
    _season->RecordVisit(Events::SeasonPass::SeasonPassService::GetTodayOfMonth());
    const int weekStart = _season->GetVisitWeekStart();
    // Tries the whole week, not just today: a week that starts on day 8 asks for days 8 to 14, and
    // a day that yields no chest is passed over.
    for (int day = weekStart; day < weekStart + VisitWeek; ++day) {
        if (const std::optional<std::string> chest = _season->ClaimDailyChest(day))
            Grant({.rewardType = Shop::RewardType::Chest, .id = *chest, .amount = 1},
                  fmt::format("daily_chest_day_{}", day));
    }
}

/// How often each list draws a new set, as the pass screen's lists have it; the season's own list never does.
std::int64_t GetRotationSeconds(MissionType type) {
    constexpr std::int64_t Day = 86400;
    switch (type) {
    case MissionType::Daily: return Day;
    case MissionType::Weekly: return 7 * Day;
    default: return 0;
    }
}

/// The player opens the missions each sitting: a list whose period is over pays what is done and draws a new set,
/// done missions are claimed at double for an ad, and a list that is all claimed gets its next round, as its button
/// offers.
void EventVisit::ClaimMissions() {
    for (const MissionType type : {MissionType::Daily, MissionType::Weekly, MissionType::Seasonly}) {
        RotateIfDue(type);
        // Fetched after RotateIfDue, which may have replaced the set.
        const auto& missions = _season->GetMissions(type);
        for (const Owned<Missions::MissionBase>& mission : missions) {
            if (mission && mission->State() == MissionState::Completed)
                mission->Claim(2);
        }
        // The check for an empty list matters because all_of is true for one, which would raise
        // the round with nothing claimed. A null entry counts as unclaimed.
        const bool allClaimed =
            !missions.empty() && std::ranges::all_of(missions, [](const Owned<Missions::MissionBase>& mission) {
                return mission && mission->State() == MissionState::Claimed;
            });
        if (!allClaimed)
            continue;
        const auto round = _season->GetMissionSave()->GetMissionTypesRound(type);
        round.Set(round.Get() + 1);
        Repopulate(type);
    }
}

void EventVisit::RotateIfDue(MissionType type) {
    const std::int64_t period = GetRotationSeconds(type);
    const std::int64_t now = Halyx::Session::GetTime();
    // With the clock still at 0, the end would be set to one period after the epoch and would be
    // long past once the real time came.
    if (period <= 0 || now <= 0)
        return;
    const Ref<Missions::MissionSave> save = _season->GetMissionSave();
    const auto end = save->GetMissionsEndTimeEpoch(type);
    // An end of 0 means that no period has begun: one starts now and the current missions stay. A
    // daily list first seen at 1000 ends at 87400.
    if (end.Get() == 0)
        end.Set(now + period);
    if (now < end.Get())
        return;
    for (const Owned<Missions::MissionBase>& mission : _season->GetMissions(type)) {
        if (mission)
            mission->Claim(1);
    }
    save->GetMissionTypesRound(type).Set(1);
    Repopulate(type);
    // The next period counts from this visit, not from the old end: a daily list due at 87400 but
    // visited at 90000 ends next at 176400.
    end.Set(now + period);
}

void EventVisit::Repopulate(MissionType type) {
    Task<> populating = _season->PopulateMissions(type, true);
    // Runs frames until the task is done, so callers go on with the new set in place.
    Frames::RunUntil([&] { return populating.IsDone(); }, "a new set of missions");
}

void EventVisit::ClaimLevels() {
    const Events::SeasonPass::SeasonPassConfig* config = _season->GetMissionConfig();
    if (!config)
        return;
    const int reached = Events::SeasonPass::SeasonPassService::GetReachedLevels(
        static_cast<float>(_season->GetMissionCurrency()), *config);
    // Starts from level 1 on each visit, and grants only where the service hands back a reward.
    for (int level = 1; level <= reached; ++level) {
        if (const std::optional<Shop::Reward> reward = _season->ClaimLevelReward(level, false))
            Grant(*reward, fmt::format("season_pass_level_{}", level));
    }
}

std::optional<std::string> EventVisit::NoteProgress(Seen& seen) const {
    const Events::SeasonPass::SeasonPassConfig* config = _season->GetMissionConfig();
    const Events::SeasonPass::SeasonPassEvent* season = _season->GetSeasonPassEventConfig();
    if (!config || !season || config->seasonPassData.empty())
        return std::nullopt;
    constexpr std::int64_t Day = 86400;
    const Content::LiveOps::EventData& event = season->EventData;
    SeasonRecord& record = seen.seasons[event.id];
    record.levels = static_cast<int>(config->seasonPassData.size());
    // Rounds a part day up: a season of ten and a half days counts as 11.
    record.days = static_cast<int>((event.endDateSec - event.startDateSec + Day - 1) / Day);
    record.reached = Events::SeasonPass::SeasonPassService::GetReachedLevels(
        static_cast<float>(_season->GetMissionCurrency()), *config);
    // Days count from 1, so 100000 seconds after the start is day 2. That leaves 0 in joinedOnDay
    // to mean not yet joined.
    const int today = static_cast<int>((Clock::GetUnixTime() - event.startDateSec) / Day) + 1;
    if (record.joinedOnDay == 0)
        record.joinedOnDay = today;
    // finishedOnDay is set once, so later visits still update the record but bring no second line
    // of news.
    if (record.reached < record.levels || record.finishedOnDay)
        return std::nullopt;
    record.finishedOnDay = today;
    return fmt::format("SEASON {} finished on its day {} of {}", event.id, *record.finishedOnDay, record.days);
}

void EventVisit::Grant(const Shop::Reward& reward, const std::string& placement) {
    _grant->Grant(reward, placement, true);
}

} // namespace Balance
