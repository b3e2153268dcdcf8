#pragma once

#include "app/shell/sequencing/TaskQueue.h"
#include "app/shell/state/ProjectInfo.h"
#include "content/liveops/EventConfig.h"
#include "content/liveops/LiveEventService.h"
#include "core/rewards/RewardInfo.h"
#include "events/win_streak/WinStreakPathData.h"
#include "progression/round_end/IRoundEnd.h"
#include "progression/round_end/IWinStreakResults.h"

// clang-format off
namespace Core { class SaveManager; }
namespace Progression { class RewardPathSave; }
namespace Rewards { class RewardProcessor; class RewardUtility; }
namespace Content::LiveOps { class ILiveOpsService; }
namespace Main { class RoundEndSequenceManager; struct RoundEndDatabase; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Events::WinStreakPath {

class IWinStreakPathScreens;
class WinStreakPathSave;
struct EventSave;

/// Runs the win-streak path events of the calendar: keeps their records, unlocks them with the trophy road, and moves
/// the runner with every match result. One service serves every event of a run.
class WinStreakPathService : public Content::LiveOps::LiveEventService,
                             public IInjectionReady,
                             public Main::IRoundEnd,
                             public Main::IWinStreakResults {
public:
    /// One registered calendar event.
    class EventInfo : public Object {
    public:
        /// Raised every second of the countdown.
        Event<> TimeChanged;
        Content::LiveOps::EventData EventData;
        Content::LiveOps::ActivationType ActivationType = Content::LiveOps::ActivationType::Ongoing;
        /// The content of the settings that the event's record names.
        EventContentData EventContent;

        const std::string& EventId() const { return EventData.id; }
        std::int64_t EndDateSec() const { return EventData.endDateSec; }
        /// By the clock: zero for an expired event, and once a running one has ended.
        std::chrono::seconds TimeLeft() const;
        /// Ongoing and not yet past its end by the clock: only then do matches count and a streak can be kept.
        bool IsRunning() const { return TimeLeft().count() > 0; }
        /// Its pot is being offered as it closes.
        bool IsClosing = false;
    };

    /// The rewards that taking a pot granted, in order, and the chests among them for their reveals.
    struct GrantedPot {
        std::vector<Rewards::RawRewardData> rewards;
        std::vector<std::pair<Rewards::RawRewardData, RewardInfos>> chests;
    };

    void OnReady() override;

    /// Makes the event's record on its first registration. An event whose record names settings that do not exist, or
    /// whose content cannot be played, stays off with a log line; false then.
    bool RegisterEvent(const Content::LiveOps::EventData& calendarEvent, Content::LiveOps::ActivationType activation,
                       const std::string& settingsId);

    const EventInfo* GetEventInfo(std::string_view eventId) const;
    /// The first ongoing event.
    const EventInfo* GetActiveEvent() const;
    const std::vector<Owned<EventInfo>>& Events() const { return _events; }
    Ref<WinStreakPathSave> GetSave() const { return _save.GetRef(); }

    /// The round that the event's record is in; null once an event that ends has been played through.
    const RoundData* GetRoundAt(const EventInfo& info) const;
    bool IsEventComplete(const EventInfo& info) const;

    /// As a campaign match ends: keeps its result in every unlocked event's running record until the path has used
    /// it.
    void RecordResult(const App::MatchOutcome& outcome) override;
    /// Back in the menu: applies the result that each record keeps.
    Task<> Run(App::MatchOutcome outcome) override;
    /// Offers the pots of the events that have ended, by the calendar or by the clock, and ends them, then puts the
    /// buttons of those that the player's trophies have reached on the landing, plays a kept result that no round end
    /// has used, and shows the intro of each that opens now.
    Task<> RefreshExpiredAndNew();

    /// What the nodes of the path taken so far hold, up to the given number of wins.
    std::vector<Rewards::RawRewardData> GetRewardsUpUntilWinCount(std::string_view eventId, int winCount) const;
    std::vector<Rewards::RawRewardData> GetRewardAtNode(std::string_view eventId, int tierIndex, int nodeIndex) const;

    /// Grants every reward of the pot, then starts the event's round over and writes the save, so that a quit during
    /// the reveals that follow can neither lose a reward nor offer it again.
    GrantedPot TakePot(std::string_view eventId, const std::string& placement);
    /// A tap on the button of an event that has ended: its pot is offered and it closes, rather than its path opening.
    Task<> CloseIfEnded(std::string eventId);
    /// A refused pot is gone as well.
    void RefusePot(std::string_view eventId);
    /// Ends the round at the node that the pending win reaches, completed or cashed out: grants everything collected
    /// up to it, counts the round and writes the save, all before any reveal.
    GrantedPot CompleteRound(std::string_view eventId);

private:
    bool LeaveOut(const Content::LiveOps::EventData& calendarEvent, Content::LiveOps::ActivationType activation);
    EventInfo* FindEvent(std::string_view eventId) const;
    GrantedPot Grant(std::vector<Rewards::RawRewardData> rewards, const std::string& placement);
    const NodeData* GetCurrentNode(const EventInfo& info, const EventSave& record) const;
    void AppendNodeRewards(const NodeData& node, const EventSave& record,
                           std::vector<Rewards::RawRewardData>& destination) const;
    void OnContextChanged();
    Task<> ApplyResult(Ref<EventInfo> info);
    /// The path screen plays a result that reached a node or lost a streak.
    Task<> ShowResult(Ref<EventInfo> info);
    void QueueButtonHighlight(const std::string& eventId);
    /// Offers the pot of an event that ended, when it has one.
    Task<> TryShowExpiredEvent(Ref<EventInfo> info);
    /// Resets and forgets an event that ended, unless its pot is still to be offered.
    void EndExpired(const EventInfo& info);
    Task<> RunTimer(Ref<EventInfo> info);
    /// Offers an ended event's pot, then forgets it, as the next start would; its button goes.
    Task<> CloseEnded(Ref<EventInfo> info);

    Inject<Core::SaveManager> _saveManager{this};
    Inject<App::ProjectInfo> _projectInfo{this};
    Inject<const WinStreakPathDatabase> _database{this};
    Inject<Progression::RewardPathSave> _rewardPathSave{this};
    Inject<Rewards::RewardUtility> _rewardUtility{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    /// What comes and goes with the menu, or is absent in a test of the rules alone.
    Inject<IWinStreakPathScreens> _screens{this, WhileBound};
    Inject<App::TaskQueue> _postRoundEnd{this, WhileBound, App::PostRoundEndQueue};
    Inject<Main::RoundEndSequenceManager> _roundEndSequence{this, WhileBound};
    Inject<const Main::RoundEndDatabase> _roundEndDatabase{this, WhileBound};

    Owned<WinStreakPathSave> _save;
    std::vector<Owned<EventInfo>> _events;
    std::optional<App::ContextType> _context;
};

} // namespace Events::WinStreakPath
