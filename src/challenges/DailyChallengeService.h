#pragma once

#include "challenges/ChallengeData.h"
#include "content/liveops/LiveEventConfig.h"
#include "content/liveops/LiveEventService.h"

namespace Content::LiveOps {
class ILiveOpsService;
}

namespace Challenges {

/// What a daily calendar event's `config` says.
struct DailyEventContentData {
    std::string challengeId;
    /// The shots of each wall of a daily Wall Smash, in wall order; absent keeps the challenge's own.
    std::optional<std::vector<int>> wallCount;

    DESCRIBE(DailyEventContentData, (), challengeId, wallCount)
};

/// Holds the day's one-match challenge and the countdown to its end.
class DailyChallengeService : public Content::LiveOps::LiveEventService {
public:
    /// Raised every second of the countdown.
    Event<> TimeLeftChanged;

    /// The running event; its id is the daily challenge's save id, so that every day starts afresh.
    Content::LiveOps::EventData EventData;
    DailyEventContentData Config;
    /// Null while no event runs, or when it names a challenge that the database lacks.
    const ChallengeData* CurrentDailyChallenge = nullptr;

    /// By the clock: zero without an event, and once it has ended.
    std::chrono::seconds TimeLeft() const;

    void Initialize();
    /// An expired event only has its snapshot erased; the day's challenge stays.
    void RegisterEvent(const Content::LiveOps::EventData& calendarEvent, Content::LiveOps::ActivationType activation,
                       DailyEventContentData content);

private:
    Task<> RunTimer();

    Inject<const DailyChallengeSettingsData> _settingsData{this};

    OrderedMap<std::string, const ChallengeData*> _challenges;
    /// Each registration starts a countdown; only the newest one goes on.
    int _timerGeneration = 0;
};

/// The daily challenge's side of its live events.
class DailyChallengesEventConfig : public Content::LiveOps::LiveEventConfig {
public:
    const DailyChallengeSettingsData* SettingsData = nullptr;

    void CheckContent(const Content::LiveOps::EventContentCheck& check, const Json& content) const override;

    DESCRIBE(DailyChallengesEventConfig, (LiveEventConfig), SettingsData)

private:
    void Take(const Content::LiveOps::EventData& calendarEvent,
              Content::LiveOps::ActivationType activation) const override;

    /// Made with the first event of a run, with the settings and this row bound beside it for the hub.
    mutable Inject<DailyChallengeService> _service{this, WhileBound};
};

} // namespace Challenges
