#pragma once

#include "app/shell/sequencing/TaskQueue.h"
#include "app/shell/state/ProjectInfo.h"
#include "content/liveops/EventConfig.h"
#include "content/liveops/LiveEventService.h"
#include "events/season_pass/SeasonPassAnalytics.h"
#include "events/season_pass/SeasonPassEventConfig.h"
#include "missions/IMissionSeason.h"
#include "missions/MissionSave.h"

#include <set>

// clang-format off
namespace App { class AnalyticService; }
namespace Progression { class RewardPathSave; }
namespace Shop { class RewardGrant; }
namespace Content::LiveOps { class ILiveOpsService; }
// clang-format on

namespace Events::SeasonPass {

class ISeasonPassScreens;
class SeasonPassSave;
using Missions::MissionBase;

/// The season pass while the game runs: the seasons that the calendar handed over, the running one among them (the
/// first ongoing), its three mission lists, its pass points and levels, and what waits to be claimed. It opens a new
/// season with its screens and closes an ended one with its own, each once, when the menu is entered. One service
/// serves every season of a run, from the first season's activation until the framework restarts.
class SeasonPassService : public Content::LiveOps::LiveEventService,
                          public IInjectionReady,
                          public Missions::IMissionSeason {
public:
    /// One registered season.
    struct EventInfo : Object {
        SeasonPassEvent EventConfig;
        Content::LiveOps::ActivationType ActivationType = Content::LiveOps::ActivationType::Ongoing;
        Owned<SeasonPassSave> Save;
    };

    /// Points into the level being worked on, and what that level needs; both 0 once every level is complete.
    struct LevelProgress {
        float points = 0;
        float requirement = 0;

        bool operator==(const LevelProgress&) const = default;
    };

    void OnReady() override;

    /// Once the service is injected, with the database; again only for another database.
    void Initialize(const SeasonPassDatabase* database);
    /// A season seen for the first time is added; one seen before keeps its activation and save, and takes the new
    /// record and levels.
    void RegisterEvent(SeasonPassEvent season, Content::LiveOps::ActivationType activation);
    const std::vector<Owned<EventInfo>>& GetEvents() const { return _eventInfos; }

    /// Closes every ended season that had begun, with its screen, then opens the running season once the player's
    /// trophies have reached the pass.
    Task<> RefreshExpiredAndNew();

    const SeasonPassDatabase* GetDatabase() const { return _database; }
    const SeasonPassAnalytics& GetAnalytics() const { return *_analytics; }

    // The running season: the first ongoing one. Null while none runs.

    Ref<SeasonPassSave> GetSave() const;
    const SeasonPassEvent* GetSeasonPassEventConfig() const;
    const SeasonPassConfig* GetMissionConfig() const;
    /// Any registered season, by its event id: an ended one for its rewards.
    Ref<SeasonPassSave> GetSave(std::string_view eventId) const;
    const SeasonPassEvent* GetConfig(std::string_view eventId) const;

    // Pass points and levels.

    /// The index of the level that the points are working on, from 0; the last once every level is complete; -1
    /// for a season without levels.
    static int GetSeasonPassLevel(float points, const SeasonPassConfig* config);
    /// How many levels the points complete, from 0 to all of them.
    static int GetReachedLevels(float points, const SeasonPassConfig& config);
    /// For the running season.
    LevelProgress GetSeasonPassProgress(float points) const;
    /// The running season's points.
    int GetMissionCurrency() const;

    // Claims. Each sets its flag before it hands back what to grant, which the caller grants at once; a claim that
    // is not due changes nothing and gives nothing.

    /// A level's reward as the player is to get it: a cosmetic that they own already gives way to the next one of its
    /// rarity, or to gems, while the menu is there to say which. A row still to claim shows this one.
    Shop::Reward GetRewardToGive(const Shop::Reward& reward) const;
    /// A completed level's free or premium reward, of the running season, as the player is to get it; the level counts
    /// from 1.
    std::optional<Shop::Reward> ClaimLevelReward(int level, bool isPremium);
    /// Every reward of a completed level that was never claimed, of any registered season, as the player would get
    /// each on its own: from the highest level down, each level's free reward before its premium one.
    std::vector<Shop::Reward> GetUnclaimedRewards(std::string_view eventId) const;
    /// The same rewards as configured, their flags set. The caller grants them with owned cosmetics giving way one
    /// by one, as each is granted: worked out all at once, two owned costumes would give way to the same next one.
    std::vector<Shop::Reward> ClaimUnclaimedRewards(std::string_view eventId);
    /// Counts a visit of the running season when the day of the month differs from the last visit's. True when it
    /// counted.
    bool RecordVisit(int dayOfMonth);
    /// The day of the month of the device's local date, which visits are counted by.
    static int GetTodayOfMonth();
    /// The first visit day (from 0) of the week of visits that the player is in. Weeks of visits are seven days, and
    /// every week has the same chests, with the same claimed flags.
    int GetVisitWeekStart() const;
    /// The chest of that visit day; null past the authored ones.
    const DailyChestData* GetDailyChest(int day) const;
    /// Whether the visit chest of that day of the running season may be claimed now.
    bool IsDailyChestClaimable(int day) const;
    /// The chest of that visit day to grant, by its id in the chest database.
    std::optional<std::string> ClaimDailyChest(int day);

    // Missions.

    /// Draws a new set for the list into `savedSet`: as many as the database asks for, or as can be drawn.
    void FetchNewMissions(MissionType type, const ISavableData<Missions::SavedMissions>& savedSet);
    /// A definition that may join a set holding `idsToAvoid`; null when none may.
    const MissionData* GetRandomMission(const std::vector<std::string>& idsToAvoid);

    // What waits to be claimed.

    bool IsBattlePassClaimable() const;
    /// A visit chest, a mission or a level's reward.
    bool GetNotificationBadgeState() const;

    // For the missions.

    bool IsReady() const override { return _isReady; }
    Ref<Missions::MissionSave> GetMissionSave() const override;
    float GetTrophyTarget() const override;
    std::int64_t GetSeasonEndSec() const override;
    void GiveCurrency(int amount) override;
    void TrackMissionAction(const MissionBase& mission, Missions::MissionActionType action) override;
    const std::vector<Owned<MissionBase>>& GetMissions(MissionType type) const override;
    Task<> PopulateMissions(MissionType type, bool forceRefresh) override;
    Task<Ref<MissionBase>> SkipSavedMission(MissionType type, Difficulty difficulty, int index,
                                            std::string missionId) override;
    bool IsMissionsClaimable() const override;
    bool IsDailyChestClaimable() const override;

private:
    /// Configured, in the order above.
    std::vector<Shop::Reward> ListUnclaimedRewards(std::string_view eventId) const;
    EventInfo* FindEvent(std::string_view eventId);
    const EventInfo* FindEvent(std::string_view eventId) const;
    const EventInfo* GetRunningEvent() const;
    bool IsPassOpen() const;
    bool IsAvailable(const MissionData& mission, const std::vector<std::string>& idsToAvoid) const;
    void Start();

    void ContextChanged();
    Task<> OpenMainMenu();
    Task<> CloseExpired(std::string eventId);
    Task<> OpenSeason(std::string eventId);
    Task<> PopulateAllMissions();
    /// A new mission, injected and started.
    Task<Owned<MissionBase>> StartMission(const MissionData* data, Difficulty difficulty, MissionType type);
    void TrackProgression() const;

    Inject<App::ProjectInfo> _projectInfo{this};
    Inject<App::AnalyticService> _analyticService{this};
    Inject<Progression::RewardPathSave> _rewardPathSave{this};
    Inject<Instantiator> _instantiator{this};
    /// The menu's, while it is there.
    Inject<ISeasonPassScreens> _screens{this, WhileBound};
    Inject<App::TaskQueue> _postRoundEnd{this, WhileBound, App::PostRoundEndQueue};

    Owned<Shop::RewardGrant> _grant;
    const SeasonPassDatabase* _database = nullptr;
    std::optional<SeasonPassAnalytics> _analytics;
    std::vector<Owned<EventInfo>> _eventInfos;
    OrderedMap<MissionType, std::vector<Owned<MissionBase>>> _missions;
    std::optional<App::ContextType> _lastContext;
    bool _isInjected = false;
    bool _isReady = false;
    /// The season whose sets the lists hold.
    std::string _populatedEventId;
    /// The lists that are being filled: a second filling waits for the first.
    std::set<MissionType> _populating;
    /// Draws the missions. Their own, from the clock, so that what the pass draws in the menu never changes how the
    /// next match goes; a replay at the same time draws the same.
    Random _random{static_cast<std::uint64_t>(Clock::GetUtcNow().time_since_epoch().count())};
};

} // namespace Events::SeasonPass
