/*
 * Keeps the registered seasons and runs the ongoing one, from the entry into the menu to the
 * claiming of its rewards. OnReady and Initialize may come in either order; the second of them
 * calls Start, which handles the current context as if it had just been entered. Entering the main
 * context queues the closing and opening of seasons and, a frame later, loads the mission lists.
 * Points, visits and claimed flags live in each season's save, while the lists hold live missions
 * rebuilt from the saved ids. Questions about the running season look it up first and get an empty
 * answer when there is none.
 */
#include "events/season_pass/SeasonPassService.h"

#include "app/analytics/AnalyticService.h"
#include "app/shell/sequencing/TaskQueue.h"
#include "content/liveops/ILiveOpsService.h"
#include "engine/base/Errors.h"
#include "engine/base/ScopeExit.h"
#include "events/season_pass/ISeasonPassScreens.h"
#include "events/season_pass/SeasonPassExtensions.h"
#include "events/season_pass/SeasonPassSave.h"
#include "missions/MissionCapabilities.h"
#include "progression/road/RewardPathSave.h"
#include "shop/packs/RewardGrant.h"

namespace Events::SeasonPass {
namespace {

using Content::LiveOps::ActivationType;
using Missions::MissionState;
using Missions::SavedMissions;

/// The visit chests go in weeks: the same chests, and the same claimed flags, serve every week.
constexpr int VisitWeek = 7;

/// A new mission made from the definition's prototype and injected, to be asked about.
Owned<MissionBase> Probe(Instantiator& instantiator, const MissionData& data) {
    // The definition must have a mission base, which is dereferenced unchecked here; the callers
    // skip definitions without one beforehand. The mission is injected but not initialised, which
    // is enough to ask about its item or its availability.
    Owned<MissionBase> mission = data.GetMissionBase()->CreateNew();
    instantiator.Inject(mission);
    return mission;
}

} // namespace

void SeasonPassService::OnReady() {
    // Indexing creates an empty list for each type, so the lists exist before the first filling.
    for (const MissionType type : Missions::AllMissionTypes)
        _missions[type];
    _projectInfo->ContextChanged.Subscribe(this, &SeasonPassService::ContextChanged);
    _grant = _instantiator->Make<Shop::RewardGrant>();
    _isInjected = true;
    // When the database came first, Initialize could not start anything because the injected
    // services were not there yet, so the start happens here.
    if (_database)
        Start();
}

void SeasonPassService::Initialize(const SeasonPassDatabase* database) {
    _database = database;
    // Before injection the database is only remembered, and OnReady starts the service later. With
    // another database after that, Start runs again and replaces the analytics.
    if (_isInjected)
        Start();
}

void SeasonPassService::Start() {
    _analytics.emplace(_analyticService, Ref{this}, _rewardPathSave);
    // The calendar may arrive while the menu is already up: that counts as entering it.
    _lastContext.reset();
    // With the last context forgotten, a menu that is already open passes the check for a repeated
    // context. The analytics are made before this call because the menu's entry ends by reporting
    // through them.
    ContextChanged();
}

void SeasonPassService::RegisterEvent(SeasonPassEvent season, ActivationType activation) {
    // The first hand-over of an event fixes its activation and its save for the rest of the run.
    if (EventInfo* known = FindEvent(season.EventId())) {
        // Only the record and its levels are replaced. The save object stays the same, so
        // references handed out earlier still point at the season's save.
        known->EventConfig = std::move(season);
        return;
    }
    Owned<EventInfo> info = Make<EventInfo>();
    // The save takes its event id from the season before the next line moves the season away;
    // swapping the two would read a moved-from object.
    info->Save = _instantiator->Make<SeasonPassSave>(season.EventId());
    info->EventConfig = std::move(season);
    info->ActivationType = activation;
    _eventInfos.push_back(std::move(info));
}

SeasonPassService::EventInfo* SeasonPassService::FindEvent(std::string_view eventId) {
    // Casting the const away is sound because the events are owned as non-const objects and this
    // overload is reached only through a non-const service.
    return const_cast<EventInfo*>(std::as_const(*this).FindEvent(eventId));
}

const SeasonPassService::EventInfo* SeasonPassService::FindEvent(std::string_view eventId) const {
    for (const Owned<EventInfo>& info : _eventInfos)
        if (info->EventConfig.EventId() == eventId)
            return info.Get();
    return nullptr;
}

const SeasonPassService::EventInfo* SeasonPassService::GetRunningEvent() const {
    // Goes in the order of registration, so if two seasons are ongoing at once, the one registered
    // first is the running one.
    for (const Owned<EventInfo>& info : _eventInfos)
        if (info->ActivationType == ActivationType::Ongoing)
            return info.Get();
    return nullptr;
}

bool SeasonPassService::IsPassOpen() const {
    // Reaching the target exactly is enough: with a target of 500, a highest count of 500 opens
    // the pass and 499 does not. Without a database the pass stays closed.
    return _database && _database->TrophyTarget <= static_cast<float>(_rewardPathSave->GetLastHighestTrophies());
}

// The running season.

Ref<SeasonPassSave> SeasonPassService::GetSave() const {
    const EventInfo* running = GetRunningEvent();
    // A save that is not null therefore also proves that a running season and its config exist,
    // which GiveCurrency and ClaimLevelReward rely on.
    return running ? running->Save.GetRef() : nullptr;
}

const SeasonPassEvent* SeasonPassService::GetSeasonPassEventConfig() const {
    const EventInfo* running = GetRunningEvent();
    return running ? &running->EventConfig : nullptr;
}

const SeasonPassConfig* SeasonPassService::GetMissionConfig() const {
    const EventInfo* running = GetRunningEvent();
    return running ? &running->EventConfig.Config : nullptr;
}

Ref<SeasonPassSave> SeasonPassService::GetSave(std::string_view eventId) const {
    const EventInfo* info = FindEvent(eventId);
    return info ? info->Save.GetRef() : nullptr;
}

const SeasonPassEvent* SeasonPassService::GetConfig(std::string_view eventId) const {
    const EventInfo* info = FindEvent(eventId);
    return info ? &info->EventConfig : nullptr;
}

// Entering the menu, and the seasons that begin and end.

void SeasonPassService::ContextChanged() {
    const std::optional<App::ContextType> context = _projectInfo->ContextType;
    if (context == _lastContext)
        return;
    // Recorded for other contexts too, before the check for the menu. Otherwise going from the
    // menu into a match and back would look like no change, and the second entry would be ignored.
    _lastContext = context;
    if (context != App::ContextType::Main || !_database)
        return;
    // The menu's queue of what follows a match, run once its landing has opened.
    if (_postRoundEnd)
        _postRoundEnd->Queue(this, [this] { return RefreshExpiredAndNew(); });
    OpenMainMenu().Forget();
}

Task<> SeasonPassService::OpenMainMenu() {
    // Every season that the calendar hands over in this frame has registered by the next.
    co_await Wait::NextFrame();
    // A pass that the trophies have not opened yet loads no missions here; OpenSeason loads them
    // if it opens later.
    if (GetRunningEvent() && IsPassOpen())
        co_await PopulateAllMissions();
    // Set even when no season runs or the pass is closed, because OpenSeason waits for it. On the
    // first entry it comes after the filling, so whoever waits for it finds the lists loaded.
    // Nothing sets it back to false.
    _isReady = true;
    if (!GetRunningEvent())
        co_return;
    if (const Ref<ISeasonPassScreens> screens = _screens)
        screens->ShowEventButton();
    TrackProgression();
}

Task<> SeasonPassService::PopulateAllMissions() {
    std::vector<Task<>> populations;
    // The tasks are all created before the first is awaited. They do not block one another, since
    // the guard in PopulateMissions is kept for each type separately.
    for (const MissionType type : Missions::AllMissionTypes)
        populations.push_back(PopulateMissions(type, false));
    for (const Task<>& population : populations)
        co_await population;
}

Task<> SeasonPassService::RefreshExpiredAndNew() {
    // Whatever goes wrong here must not hold up the rest of the queue.
    try {
        // Ids are gathered before anything is closed, because CloseExpired removes entries from
        // the list and suspends while its screen is up. An index or pointer kept across that could
        // go stale.
        std::vector<std::string> expired;
        for (std::size_t i = _eventInfos.size(); i-- > 0;) {
            const EventInfo& info = *_eventInfos[i];
            // An ended season that never showed its opening gets no closing screen and stays
            // registered.
            if (info.ActivationType == ActivationType::Expired && info.Save->GetSeasonPassBegan().Get())
                expired.push_back(info.EventConfig.EventId());
        }
        for (const std::string& eventId : expired)
            co_await CloseExpired(eventId);
        // Looked up after the closings, which may have changed the list of events.
        if (const EventInfo* running = GetRunningEvent(); running && IsPassOpen())
            if (!running->Save->GetSeasonPassBegan().Get())
                co_await OpenSeason(running->EventConfig.EventId());
    } catch (const OperationCancelled&) {
        // The game is quitting or the menu went away: there is nothing to report.
    } catch (const std::exception& error) {
        Log::Warning("The season pass could not open or close its seasons: {}", error.what());
    }
}

Task<> SeasonPassService::CloseExpired(std::string eventId) {
    const Ref<ISeasonPassScreens> screens = _screens;
    // Without the menu's screens the season stays registered, so a later run of the queue can
    // still close it.
    if (!screens)
        co_return;
    co_await screens->ShowExpired(eventId);
    // The event is found only after the screen is done, because the list may have changed during
    // the wait. The id is a parameter by value for the same reason: the coroutine keeps its own
    // copy.
    const EventInfo* info = FindEvent(eventId);
    if (!info)
        co_return;
    // Must come before the erase, which destroys the event that `info` points to.
    EraseSnapshot(info->EventConfig.EventData);
    std::erase_if(_eventInfos, [&](const Owned<EventInfo>& each) { return each.Get() == info; });
}

Task<> SeasonPassService::OpenSeason(std::string eventId) {
    // The queue may reach this step before OpenMainMenu has finished its first loading; waiting
    // avoids opening the pass over empty lists.
    co_await Wait::Until([this] { return _isReady; });
    // The road may have opened the pass only after the menu's entry loaded the lists.
    if (_populatedEventId != eventId)
        co_await PopulateAllMissions();
    const Ref<ISeasonPassScreens> screens = _screens;
    const Ref<SeasonPassSave> save = GetSave(eventId);
    if (!screens || !save)
        co_return;
    if (!co_await screens->OpenSeasonBegan(eventId)) {
        Log::Warning("The season pass '{}' could not show its opening; it tries again at the next visit", eventId);
        co_return;
    }
    // Set only once the opening has been shown. Set earlier, a failed opening would count as seen
    // and would not be tried again.
    save->GetSeasonPassBegan().Set(true);
    // Keeps this queue entry unfinished while the pass is on screen, so that what awaits it goes
    // on only after the player closes it.
    co_await screens->WaitUntilPassClosed();
}

// Pass points and levels.

void SeasonPassService::GiveCurrency(int amount) {
    const Ref<SeasonPassSave> save = GetSave();
    if (!save)
        return;
    const ISavableData<int> points = save->GetMissionCurrency();
    const std::int64_t cap = GetMissionConfig()->GetMaxCurrency();
    // Added in 64 bits so that a large amount cannot overflow before the clamp. With 90 points and
    // a cap of 100, giving 30 stores 100; a negative amount takes points away, but not below 0.
    const std::int64_t given = static_cast<std::int64_t>(points.Get()) + amount;
    points.Set(static_cast<int>(std::clamp<std::int64_t>(given, 0, cap)));
}

int SeasonPassService::GetMissionCurrency() const {
    const Ref<SeasonPassSave> save = GetSave();
    return save ? save->GetMissionCurrency().Get() : 0;
}

int SeasonPassService::GetSeasonPassLevel(float points, const SeasonPassConfig* config) {
    if (!config || config->seasonPassData.empty())
        return -1;
    const std::vector<SeasonPassData>& levels = config->seasonPassData;
    // Each requirement is the cost of its own level, not a running total, so it is subtracted on
    // the way. With requirements 10, 20 and 30, 15 points leave 5 after the first level and give
    // index 1.
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const auto requirement = static_cast<float>(levels[index].currencyRequirement);
        if (points < requirement)
            return static_cast<int>(index);
        points -= requirement;
    }
    // Every level is complete, and the index stays on the last one: 60 points against 10, 20 and
    // 30 give 2, where GetReachedLevels gives 3.
    return static_cast<int>(levels.size()) - 1;
}

int SeasonPassService::GetReachedLevels(float points, const SeasonPassConfig& config) {
    int reached = 0;
    // Counts completed levels, which makes the result the highest claimable level number counted
    // from 1. With requirements 10, 20 and 30, 15 points give 1 and 30 points give 2. Claims use
    // this count, since GetSeasonPassLevel cannot tell the last level in progress from the last
    // level completed.
    for (const SeasonPassData& level : config.seasonPassData) {
        const auto requirement = static_cast<float>(level.currencyRequirement);
        if (points < requirement)
            break;
        points -= requirement;
        ++reached;
    }
    return reached;
}

SeasonPassService::LevelProgress SeasonPassService::GetSeasonPassProgress(float points) const {
    if (const SeasonPassConfig* config = GetMissionConfig()) {
        for (const SeasonPassData& level : config->seasonPassData) {
            const auto requirement = static_cast<float>(level.currencyRequirement);
            // With requirements 10 and 20, 15 points return 5 of 20. At 30 points nothing is left
            // to work on, and the zeros below are returned.
            if (requirement > points)
                return {points, requirement};
            points -= requirement;
        }
    }
    return {};
}

// Claims.

std::optional<Shop::Reward> SeasonPassService::ClaimLevelReward(int level, bool isPremium) {
    const Ref<SeasonPassSave> save = GetSave();
    const SeasonPassConfig* config = GetMissionConfig();
    // The save is tested first because the config is dereferenced in the same condition. The upper
    // bound also keeps `level - 1` inside the list of levels, as no more levels can be reached
    // than are configured.
    if (!save || level < 1 || level > GetReachedLevels(static_cast<float>(GetMissionCurrency()), *config))
        return std::nullopt;
    const ISavableData<bool> claimed =
        isPremium ? save->GetPremiumSeasonPassItemClaimed(level) : save->GetSeasonPassItemClaimed(level);
    if (claimed.Get())
        return std::nullopt;
    // Flagged before anything is granted: a fault while granting must never let it be claimed twice.
    claimed.Set(true);
    const SeasonPassData& data = config->seasonPassData[static_cast<std::size_t>(level - 1)];
    _analytics->TrackRewardClaimed(level, isPremium);
    // Raised after the flag is set, so a listener that reads the save sees the reward as claimed.
    OnChange.Raise();
    return GetRewardToGive(isPremium ? data.premiumReward : data.reward);
}

Shop::Reward SeasonPassService::GetRewardToGive(const Shop::Reward& reward) const {
    // Until OnReady has made the grant helper, the reward comes back as configured.
    return _grant ? _grant->GiveWayIfOwned(reward) : reward;
}

std::vector<Shop::Reward> SeasonPassService::GetUnclaimedRewards(std::string_view eventId) const {
    std::vector<Shop::Reward> rewards = ListUnclaimedRewards(eventId);
    for (Shop::Reward& reward : rewards)
        reward = GetRewardToGive(reward);
    return rewards;
}

std::vector<Shop::Reward> SeasonPassService::ListUnclaimedRewards(std::string_view eventId) const {
    std::vector<Shop::Reward> rewards;
    const EventInfo* info = FindEvent(eventId);
    if (!info)
        return rewards;
    const SeasonPassSave& save = *info->Save;
    const SeasonPassConfig& config = info->EventConfig.Config;
    // Walks down from the highest completed level. With two levels complete and nothing claimed,
    // the order is level 2 free, level 2 premium, level 1 free, level 1 premium. Sides without a
    // reward are left out.
    for (int level = GetReachedLevels(static_cast<float>(save.GetMissionCurrency().Get()), config); level >= 1;
         --level) {
        const SeasonPassData& data = config.seasonPassData[static_cast<std::size_t>(level - 1)];
        if (!save.GetSeasonPassItemClaimed(level).Get() && data.reward.rewardType != Shop::RewardType::None)
            rewards.push_back(data.reward);
        if (!save.GetPremiumSeasonPassItemClaimed(level).Get() &&
            data.premiumReward.rewardType != Shop::RewardType::None)
            rewards.push_back(data.premiumReward);
    }
    return rewards;
}

std::vector<Shop::Reward> SeasonPassService::ClaimUnclaimedRewards(std::string_view eventId) {
    // The list must be taken before the flags are set, since it is built from the flags that are
    // still clear.
    std::vector<Shop::Reward> rewards = ListUnclaimedRewards(eventId);
    const EventInfo* info = FindEvent(eventId);
    if (!info)
        return rewards;
    const SeasonPassSave& save = *info->Save;
    for (int level = GetReachedLevels(static_cast<float>(save.GetMissionCurrency().Get()), info->EventConfig.Config);
         level >= 1; --level) {
        // Both sides of each completed level are flagged, including those already claimed or
        // without a reward, so a second call returns nothing.
        save.GetSeasonPassItemClaimed(level).Set(true);
        save.GetPremiumSeasonPassItemClaimed(level).Set(true);
    }
    return rewards;
}

int SeasonPassService::GetTodayOfMonth() {
    const UtcTime now = Clock::GetUtcNow();
    // The offset is added before rounding down to whole days, so the day changes at local midnight
    // rather than at midnight UTC. At 23:30 UTC on the 4th with an offset of two hours, the result
    // is 5.
    const auto local = std::chrono::floor<std::chrono::days>(now + Clock::GetLocalOffset(now));
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day{local}.day()));
}

bool SeasonPassService::RecordVisit(int dayOfMonth) {
    const Ref<SeasonPassSave> save = GetSave();
    // The stored day starts at 0, which no calendar day equals, so the first visit counts. Further
    // calls on the same day change nothing.
    if (!save || save->GetLastVisitedDay().Get() == dayOfMonth)
        return false;
    const ISavableData<int> streak = save->GetVisitStreak();
    // Days need not follow one another: a missed day does not reset the count. It starts at -1, so
    // the first visit makes it 0 and opens the chest of day 0.
    streak.Set(streak.Get() + 1);
    save->GetLastVisitedDay().Set(dayOfMonth);
    return true;
}

int SeasonPassService::GetVisitWeekStart() const {
    const Ref<SeasonPassSave> save = GetSave();
    const int streak = save ? save->GetVisitStreak().Get() : -1;
    // Integer division drops the days into the current week: a streak of 9 gives 9 / 7 * 7 = 7.
    // The lower bound of 0 covers the time before the first visit and the absence of a running
    // season.
    return std::max(streak, 0) / VisitWeek * VisitWeek;
}

const DailyChestData* SeasonPassService::GetDailyChest(int day) const {
    if (!_database || day < 0)
        return nullptr;
    // Day 9 uses the same chest as day 2. If fewer than seven chests are configured, the later
    // days of the week have none.
    const auto index = static_cast<std::size_t>(day % VisitWeek);
    return index < _database->dailyChestData.size() ? &_database->dailyChestData[index] : nullptr;
}

bool SeasonPassService::IsDailyChestClaimable(int day) const {
    const Ref<SeasonPassSave> save = GetSave();
    const DailyChestData* chest = GetDailyChest(day);
    return save && chest && day <= save->GetVisitStreak().Get() && !save->GetDailyChestClaimed(chest->id).Get();
}

std::optional<std::string> SeasonPassService::ClaimDailyChest(int day) {
    if (!IsDailyChestClaimable(day))
        return std::nullopt;
    // The check above has already established that the chest and the running save exist, so
    // neither is tested again.
    const DailyChestData& chest = *GetDailyChest(day);
    GetSave()->GetDailyChestClaimed(chest.id).Set(true);
    return chest.chestId;
}

// Missions.

const std::vector<Owned<MissionBase>>& SeasonPassService::GetMissions(MissionType type) const {
    static const std::vector<Owned<MissionBase>> None;
    // Looks the type up without creating an entry, so it can stay const; an unknown type gets the
    // shared empty list, whose reference stays valid.
    const std::vector<Owned<MissionBase>>* missions = _missions.Find(type);
    return missions ? *missions : None;
}

Task<Owned<MissionBase>> SeasonPassService::StartMission(const MissionData* data, Difficulty difficulty,
                                                         MissionType type) {
    Owned<MissionBase> mission = Probe(*_instantiator, *data);
    co_await mission->Init(data, difficulty, type);
    co_return mission;
}

Task<> SeasonPassService::PopulateMissions(MissionType type, bool forceRefresh) {
    // Two fillings of one list at once would leave both sets in it.
    co_await Wait::Until([this, type] { return !_populating.contains(type); });
    const Ref<SeasonPassSave> save = GetSave();
    if (!save || !_database)
        co_return;
    _populating.insert(type);
    // Releases the type however the coroutine ends, by an early exit or an exception too. If the
    // mark stayed behind, later fillings of this list would wait forever.
    const ScopeExit done{[this, type] { _populating.erase(type); }};
    const ISavableData<SavedMissions> savedSet = save->GetSavedMissions(type);
    // A saved set is reused on each menu entry, so the player keeps the same missions; a new one
    // is drawn the first time or on request.
    if (!savedSet.Has() || forceRefresh)
        FetchNewMissions(type, savedSet);
    const SavedMissions saved = savedSet.Get();
    // The old missions are told to clear before their owners are dropped from the list.
    for (const Owned<MissionBase>& mission : _missions[type])
        mission->Clear();
    _missions[type].clear();
    // Ids and difficulties are parallel lists; taking the shorter length keeps both reads in range
    // if their sizes differ.
    const std::size_t count = std::min(saved.Ids.size(), saved.Difficulties.size());
    for (std::size_t place = 0; place < count; ++place) {
        const MissionData* data = _database->FindMission(saved.Ids[place]);
        // A saved mission that the database does not know, that has no base or whose difficulty is
        // invalid is passed over, so the rest of the set still loads.
        if (!data || !data->GetMissionBase() || !Missions::IsDifficulty(saved.Difficulties[place]))
            continue;
        Owned<MissionBase> mission = co_await StartMission(data, saved.Difficulties[place], type);
        _missions[type].push_back(std::move(mission));
    }
    // Tells OpenSeason that the lists belong to this season, so it does not load them a second
    // time.
    _populatedEventId = save->GetEventId();
}

void SeasonPassService::FetchNewMissions(MissionType type, const ISavableData<SavedMissions>& savedSet) {
    // Needs a running season and a database; PopulateMissions checks both before calling.
    const Ref<SeasonPassSave> save = GetSave();
    const std::vector<Difficulty>& difficulties = _database->GetDifficulties(type);
    SavedMissions drawn;
    // A negative configured count becomes 0 before the unsigned conversion, which would otherwise
    // turn it into a huge number. The set can also never be larger than the list of all missions.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, _database->GetMissionCount(type))),
                                             _database->allMissions.size());
    while (drawn.Ids.size() < count && !difficulties.empty()) {
        // The ids drawn so far are passed along, so each draw avoids repeats and missions about
        // the same item.
        const MissionData* mission = GetRandomMission(drawn.Ids);
        if (!mission) {
            Log::Warning("The season pass could draw only {} of {} {} missions", drawn.Ids.size(), count,
                         EnumName(type));
            break;
        }
        const Difficulty difficulty = _random.Pick(difficulties);
        save->ResetMission(mission->Id(), difficulty, type);
        drawn.Ids.push_back(mission->Id());
        drawn.Difficulties.push_back(difficulty);
    }
    savedSet.Set(drawn);
}

const MissionData* SeasonPassService::GetRandomMission(const std::vector<std::string>& idsToAvoid) {
    // Remembers each answer for the length of this draw. Asking means building and injecting
    // missions, and a definition may sit in several pools and is asked about again by the
    // partition below.
    std::map<const MissionData*, bool> known;
    const auto isAvailable = [&](const MissionData* mission) {
        const auto [entry, isNew] = known.try_emplace(mission, false);
        if (isNew)
            entry->second = IsAvailable(*mission, idsToAvoid);
        return entry->second;
    };
    std::vector<const MissionListWithWeight*> pools;
    int totalWeight = 0;
    for (const MissionListWithWeight& pool : _database->weightedMissions) {
        // Pools with nothing available are left out before the roll, so their weight cannot lead
        // to a pool that has no mission to give.
        if (pool.weight > 0 && std::ranges::any_of(pool.missions, isAvailable)) {
            pools.push_back(&pool);
            totalWeight += pool.weight;
        }
    }
    if (pools.empty())
        return nullptr;
    Random pick{_random.NextBits()};
    int roll = pick.Next(totalWeight);
    const MissionListWithWeight* chosen = pools.back();
    // Each pool covers as many roll values as its weight. With weights 3 and 1, rolls 0 to 2 take
    // the first; a roll of 3 drops to 0 after the subtraction and takes the second.
    for (const MissionListWithWeight* pool : pools) {
        if (pool->weight > roll) {
            chosen = pool;
            break;
        }
        roll -= pool->weight;
    }
    // A copy is shuffled so that the database keeps its own order.
    std::vector<const MissionData*> order = chosen->missions;
    SeasonPassExtensions::Shuffle(order, _random);
    // Moves the available missions to the front and keeps their shuffled order, so the first is a
    // random available one. At least one exists, because pools without any were left out above.
    std::ranges::stable_partition(order, isAvailable);
    return order.front();
}

bool SeasonPassService::IsAvailable(const MissionData& mission, const std::vector<std::string>& idsToAvoid) const {
    if (!mission.GetMissionBase() || std::ranges::find(idsToAvoid, mission.Id()) != idsToAvoid.end())
        return false;
    // Whether a mission needs an item or is gated shows only in the interfaces of the built
    // object, so a temporary one is made.
    const Owned<MissionBase> probe = Probe(*_instantiator, mission);
    // One set never holds two missions about the same item, nor two whose item is left open.
    if (const auto* item = dynamic_cast<const Missions::IEquipRequired*>(probe.Get())) {
        const std::string name = item->EquipName();
        for (const std::string& id : idsToAvoid) {
            const MissionData* other = _database->FindMission(id);
            if (!other || !other->GetMissionBase())
                continue;
            const Owned<MissionBase> otherProbe = Probe(*_instantiator, *other);
            const auto* otherItem = dynamic_cast<const Missions::IEquipRequired*>(otherProbe.Get());
            if (otherItem && otherItem->EquipName() == name)
                return false;
        }
    }
    const auto* gated = dynamic_cast<const Missions::IAvailable*>(probe.Get());
    // Missions that do not implement the availability interface count as available.
    return !gated || gated->IsAvailable();
}

Task<Ref<MissionBase>> SeasonPassService::SkipSavedMission(MissionType type, Difficulty difficulty, int index,
                                                           std::string missionId) {
    const Ref<SeasonPassSave> save = GetSave();
    if (!save || index < 0)
        co_return nullptr;
    const ISavableData<SavedMissions> savedSet = save->GetSavedMissions(type);
    SavedMissions saved = savedSet.Get();
    const auto place = static_cast<std::size_t>(index);
    if (place >= saved.Ids.size())
        co_return nullptr;
    // The caller names the mission it means to swap. If the set changed since it was shown, the id
    // no longer matches, and a mission the player did not choose is left alone.
    if (saved.Ids[place] != missionId) {
        Log::Warning("The season pass does not swap the {} mission at place {}: it is now '{}', not '{}'",
                     EnumName(type), index, saved.Ids[place], missionId);
        co_return nullptr;
    }
    // The saved ids still include the mission being swapped, so it cannot be drawn as its own
    // replacement.
    const MissionData* replacement = GetRandomMission(saved.Ids);
    if (!replacement) {
        Log::Warning("The season pass has no {} mission to put in the place of '{}'", EnumName(type), saved.Ids[place]);
        co_return nullptr;
    }
    save->ResetMission(replacement->Id(), difficulty, type);
    saved.Ids[place] = replacement->Id();
    // Fills up a difficulty list shorter than the ids, so that the write at `place` stays in range
    // and both lists end up equally long.
    saved.Difficulties.resize(saved.Ids.size(), difficulty);
    saved.Difficulties[place] = difficulty;
    // Saved before the mission is started, so the swap is kept even if the start is interrupted.
    savedSet.Set(saved);
    // Reported while the old mission is still in the list; further down it is cleared and
    // replaced.
    if (place < _missions[type].size())
        TrackMissionAction(*_missions[type][place], Missions::MissionActionType::Skip);
    Owned<MissionBase> mission = co_await StartMission(replacement, difficulty, type);
    // Taken before the owner is moved into the list, after which `mission` no longer holds it.
    const Ref<MissionBase> started = mission.GetRef();
    // The list and its size are read after the wait, because a filling may have changed them in
    // the meantime.
    std::vector<Owned<MissionBase>>& list = _missions[type];
    if (place < list.size()) {
        list[place]->Clear();
        list[place] = std::move(mission);
    } else {
        list.push_back(std::move(mission));
    }
    co_return started;
}

// What waits to be claimed.

bool SeasonPassService::IsMissionsClaimable() const {
    for (const auto& [type, missions] : _missions)
        for (const Owned<MissionBase>& mission : missions)
            if (mission->State() == MissionState::Completed)
                return true;
    return false;
}

bool SeasonPassService::IsDailyChestClaimable() const {
    const Ref<SeasonPassSave> save = GetSave();
    if (!save || !_database)
        return false;
    const int streak = save->GetVisitStreak().Get();
    // Chest n opens with a streak of n, so a streak of 2 checks the first three chests. Before the
    // first visit the streak is -1 and nothing is checked.
    for (std::size_t day = 0; day < _database->dailyChestData.size() && static_cast<int>(day) <= streak; ++day)
        if (!save->GetDailyChestClaimed(_database->dailyChestData[day].id).Get())
            return true;
    return false;
}

bool SeasonPassService::IsBattlePassClaimable() const {
    const Ref<SeasonPassSave> save = GetSave();
    const SeasonPassConfig* config = GetMissionConfig();
    if (!save || !config)
        return false;
    // The level being worked on is left out, and so, once every level is reached, is the last one.
    const int last = std::min(GetSeasonPassLevel(static_cast<float>(GetMissionCurrency()), config),
                              static_cast<int>(config->seasonPassData.size()));
    for (int level = 1; level <= last; ++level) {
        // A side the config left out has nothing to claim, so it never lights the badge.
        const SeasonPassData& data = config->seasonPassData[static_cast<std::size_t>(level - 1)];
        if ((!save->GetSeasonPassItemClaimed(level).Get() && data.reward.rewardType != Shop::RewardType::None) ||
            (!save->GetPremiumSeasonPassItemClaimed(level).Get() &&
             data.premiumReward.rewardType != Shop::RewardType::None))
            return true;
    }
    return false;
}

bool SeasonPassService::GetNotificationBadgeState() const {
    return IsDailyChestClaimable() || IsMissionsClaimable() || IsBattlePassClaimable();
}

// For the missions.

Ref<Missions::MissionSave> SeasonPassService::GetMissionSave() const {
    return GetSave();
}

float SeasonPassService::GetTrophyTarget() const {
    return _database ? _database->TrophyTarget : 0;
}

std::int64_t SeasonPassService::GetSeasonEndSec() const {
    const SeasonPassEvent* running = GetSeasonPassEventConfig();
    return running ? running->EndDateSec() : 0;
}

void SeasonPassService::TrackMissionAction(const MissionBase& mission, Missions::MissionActionType action) {
    // An action may be reported before Start has made the analytics or after the season has ended;
    // both cases are ignored.
    if (_analytics && GetRunningEvent())
        _analytics->TrackMissionCompleted(mission, action);
}

void SeasonPassService::TrackProgression() const {
    // Gathers the missions of all types into one list of plain pointers, so the analytics get one
    // report; the lists keep ownership.
    std::vector<const MissionBase*> missions;
    for (const MissionType type : Missions::AllMissionTypes)
        for (const Owned<MissionBase>& mission : GetMissions(type))
            missions.push_back(mission.Get());
    _analytics->TrackMissionProgression(missions);
}

} // namespace Events::SeasonPass
