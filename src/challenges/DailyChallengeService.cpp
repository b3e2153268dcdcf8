/*
 * Turns a daily calendar event into the day's current challenge and counts down to its end. The
 * event config's Take parses the content, obtains the service and hands both event and content to
 * RegisterEvent, which stores them, looks the challenge up by id and starts RunTimer. The time
 * left is worked out from the stored end date at each call, so the countdown only tells listeners
 * to look again and keeps no remaining time itself.
 */
#include "challenges/DailyChallengeService.h"

#include "backend/library/session/Session.h"
#include "challenges/KnownChallengeCheck.h"
#include "content/liveops/EventContentCheck.h"
#include "content/liveops/ILiveOpsService.h"
#include "content/liveops/LiveEventClock.h"
#include "content/liveops/LiveEventRules.h"

namespace Challenges {
namespace {

using Content::LiveOps::ActivationType;

constexpr std::string_view What = "daily event";

} // namespace

void DailyChallengeService::Initialize() {
    _challenges = {};
    for (const ChallengeData* challenge : _settingsData->ChallengesList)
        _challenges.Set(challenge->ChallengeId, challenge);
}

void DailyChallengeService::RegisterEvent(const Content::LiveOps::EventData& calendarEvent, ActivationType activation,
                                          DailyEventContentData content) {
    // Returns before any field is written, so an expired event cannot displace the challenge and
    // countdown that are held now.
    if (activation == ActivationType::Expired)
        return EraseSnapshot(calendarEvent);
    EventData = calendarEvent;
    Config = std::move(content);
    Initialize();
    CurrentDailyChallenge = _challenges.GetOr(Config.challengeId, nullptr);
    if (!CurrentDailyChallenge)
        StayOff(What, calendarEvent, fmt::format("no daily challenge '{}'", Config.challengeId));
    // The event has to be stored by now: the countdown's first test reads its end date through
    // TimeLeft.
    RunTimer().Forget();
}

std::chrono::seconds DailyChallengeService::TimeLeft() const {
    return EventData.id.empty() ? std::chrono::seconds{0} : Content::LiveOps::GetTimeUntil(EventData.endDateSec);
}

Task<> DailyChallengeService::RunTimer() {
    // A later event's countdown takes over the one time left that the entry shows.
    const int generation = ++_timerGeneration;
    // Two registrations leave the counter at 2: the first loop, which holds 1, wakes from its
    // wait, finds 1 != 2 and ends without raising anything.
    while (TimeLeft().count() >= 1 && generation == _timerGeneration) {
        TimeLeftChanged.Raise();
        co_await Wait::Seconds(1);
    }
    // One more raise after the loop lets listeners show the end; a replaced countdown skips it, as
    // the newer one raises its own.
    if (generation == _timerGeneration)
        TimeLeftChanged.Raise();
}

void DailyChallengesEventConfig::Take(const Content::LiveOps::EventData& calendarEvent,
                                      ActivationType activation) const {
    DailyEventContentData content;
    try {
        const Json config = ReadContent(calendarEvent.config);
        if (config.is_object() && !config.empty())
            content = FromJson<DailyEventContentData>(config);
        else if (!SettingsData->ChallengesList.empty())
            content.challengeId = SettingsData->ChallengesList.front()->ChallengeId;
    } catch (const DataError& error) {
        StayOff(What, calendarEvent, error.what());
        return EraseSnapshot(calendarEvent);
    }
    // The settings are bound for the service because it injects them and Initialize reads their
    // list on each registration.
    const Ref<DailyChallengeService> service = GetOrMakeService<DailyChallengeService>(
        _service, [this](BindingScope& run) { run.Bind(SettingsData); },
        [this](BindingScope& run, const Ref<DailyChallengeService>&) { run.Bind(Ref{this}); });
    service->RegisterEvent(calendarEvent, activation, std::move(content));
}

void DailyChallengesEventConfig::CheckContent(const Content::LiveOps::EventContentCheck& check,
                                              const Json& content) const {
    using Content::LiveOps::LiveEventLimits;
    // A shipped day has three walls of two to eight shots; every wall is built as the match starts.
    constexpr std::size_t MaxWalls = 10;
    constexpr std::int64_t MaxShots = 20;
    check.Text(content, "", "challengeId", LiveEventLimits::MaxIdLength);
    RequireKnownChallenge(check, content, SettingsData, "daily");
    const Json::array_t* walls = check.List(content, "", "wallCount", MaxWalls);
    if (!walls)
        return;
    // An empty list needs its own test, since the loop below would have nothing to look at and
    // would let it pass.
    check.Require(!walls->empty(), "\"wallCount\" is empty: a day needs 1 to {} walls", MaxWalls);
    for (std::size_t wall = 0; wall < walls->size(); ++wall)
        check.WholeNumber((*walls)[wall], check.Join("wallCount", wall), 1, MaxShots);
}

} // namespace Challenges
