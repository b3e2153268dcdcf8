#pragma once

#include "challenges/ChallengeData.h"
#include "content/liveops/LiveEventConfig.h"
#include "content/liveops/LiveEventService.h"

// clang-format off
namespace App { class ChallengesConfigs; struct CurrencyDatabase; }
namespace Core { class CurrencySave; }
// clang-format on

namespace Content::LiveOps {
class ILiveOpsService;
}

namespace Challenges {

class ChallengesUtility;
class IChallengesHub;

/// What a timed calendar event's `config` says.
struct TimedEventContentData {
    std::string challengeId;
    /// Below 0 keeps the challenge's own threshold.
    int trophyRequired = -1;
    /// Absent keeps the authored path.
    std::optional<std::vector<App::RewardNode>> challengePath;

    DESCRIBE(TimedEventContentData, (), challengeId, trophyRequired, challengePath)
};

/// Offers the timed challenges while their calendar events run, with a countdown to each one's start or end.
class TimedChallengeService : public Content::LiveOps::LiveEventService {
public:
    /// One calendar event of a timed challenge.
    class EventInfo : public Object {
    public:
        /// Raised every second of the countdown.
        Event<> TimeChanged;
        TimedEventContentData EventContent;
        Content::LiveOps::EventData EventData;
        Content::LiveOps::ActivationType ActivationType = Content::LiveOps::ActivationType::Early;

        /// The challenge's save id: each run of a timed challenge is a fresh entry.
        const std::string& EventId() const { return EventData.id; }
        std::int64_t StartDateSec() const { return EventData.startDateSec; }
        std::int64_t EndDateSec() const { return EventData.endDateSec; }
        /// By the clock: until the start of an early event, until the end of an ongoing one; zero once that has
        /// passed, and for an expired one.
        std::chrono::seconds TimeLeft() const;
        /// Running, by the clock, so that an event is over the moment it ends, whatever the countdown has shown.
        bool IsPlayable() const;
    };

    /// By `ChallengeId`: one registration for each challenge.
    OrderedMap<std::string, Owned<EventInfo>> EventInfos;

    /// Refills the challenges from the timed database.
    void Initialize();
    /// An event for a challenge that is not in the database is left out, and its snapshot erased. A hand-over that is
    /// not ongoing never replaces an ongoing registration whose end is still ahead: the next run of a challenge,
    /// announced early, waits its turn behind the one being played.
    void RegisterEvent(const Content::LiveOps::EventData& calendarEvent, Content::LiveOps::ActivationType activation,
                       TimedEventContentData content);
    /// Applies a registration's trophies and path to its challenge.
    void UpdateRemoteConfig(const std::string& challengeId);
    /// Whether the player has the trophies that the challenge asks for.
    bool IsTimedChallengeAvailable(const std::string& challengeId) const;
    const ChallengeData* GetChallengeData(const std::string& challengeId) const;
    const EventInfo* GetEventInfo(const std::string& challengeId) const;

private:
    Task<> RunTimer(Ref<EventInfo> info);

    Inject<const TimedChallengeSettingsData> _settingsData{this};
    /// The hub, while it is there.
    Inject<IChallengesHub> _hub{this, WhileBound};
    Inject<ChallengesUtility> _challengesUtility{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<App::ChallengesConfigs> _challengesConfigs{this, WhileBound};

    OrderedMap<std::string, const ChallengeData*> _challenges;
};

/// The timed challenges' side of their live events.
class TimedChallengesEventConfig : public Content::LiveOps::LiveEventConfig {
public:
    const TimedChallengeSettingsData* SettingsData = nullptr;

    void CheckContent(const Content::LiveOps::EventContentCheck& check, const Json& content) const override;

    DESCRIBE(TimedChallengesEventConfig, (LiveEventConfig), SettingsData)

private:
    bool TakesEarlyEvents() const override { return true; }
    /// Makes and binds the service with the first event of a run; an event whose content does not parse is left out
    /// with a log line.
    void Take(const Content::LiveOps::EventData& calendarEvent,
              Content::LiveOps::ActivationType activation) const override;

    /// Made with the first event of a run, with the settings and this row bound beside it for the hub.
    mutable Inject<TimedChallengeService> _service{this, WhileBound};
};

} // namespace Challenges
