/*
 * Keeps one registration for each timed challenge, applies the event's trophy threshold and path
 * to that challenge, and counts down to the event's start or end. Take parses the content and
 * passes it to RegisterEvent, which decides whether the new event replaces the held one, stores
 * it, calls UpdateRemoteConfig and starts RunTimer. The overrides are written on the challenge
 * data itself, not on the registration. An open hub is rebuilt when a registration is stored and
 * again when its countdown runs out.
 */
#include "challenges/TimedChallengeService.h"

#include "app/economy/CurrencyDatabase.h"
#include "backend/library/session/Session.h"
#include "challenges/ChallengesUtility.h"
#include "challenges/IChallengesHub.h"
#include "challenges/KnownChallengeCheck.h"
#include "content/liveops/EventContentCheck.h"
#include "content/liveops/ILiveOpsService.h"
#include "content/liveops/LiveEventClock.h"
#include "content/liveops/LiveEventRules.h"
#include "core/currency/CurrencySave.h"
#include "framework/logging/VornLog.h"

namespace Challenges {
namespace {

namespace VornLog = VornGames::Framework::Common::VornLog;
constexpr const char* LogTag = "Challenges";

using Content::LiveOps::ActivationType;

constexpr std::string_view What = "timed event";

// The hub is injected only while it is bound, so null is an ordinary case here, and a closed hub
// is left as it is.
void RefreshOpenHub(const Ref<IChallengesHub>& hub) {
    if (hub && hub->IsHubOpen())
        hub->Refresh();
}

} // namespace

std::chrono::seconds TimedChallengeService::EventInfo::TimeLeft() const {
    switch (ActivationType) {
    case ActivationType::Early: return Content::LiveOps::GetTimeUntil(StartDateSec());
    case ActivationType::Ongoing: return Content::LiveOps::GetTimeUntil(EndDateSec());
    case ActivationType::Expired: break;
    }
    return std::chrono::seconds{0};
}

// The stored activation is what the last hand-over said, so the clock is asked too: an ongoing
// event with 0 seconds left is not playable. An early event whose start has passed is not playable
// either, until it is handed over again as ongoing.
bool TimedChallengeService::EventInfo::IsPlayable() const {
    return ActivationType == ActivationType::Ongoing && TimeLeft().count() > 0;
}

void TimedChallengeService::Initialize() {
    _challenges = {};
    for (const ChallengeData* challenge : _settingsData->ChallengesList)
        _challenges.Set(challenge->ChallengeId, challenge);
}

void TimedChallengeService::RegisterEvent(const Content::LiveOps::EventData& calendarEvent, ActivationType activation,
                                          TimedEventContentData content) {
    Initialize();
    // Copied out, because the content is moved into the registration below while the id is still
    // needed after that.
    const std::string challengeId = content.challengeId;
    if (!_challenges.Contains(challengeId)) {
        StayOff(What, calendarEvent, fmt::format("no timed challenge '{}'", challengeId));
        return EraseSnapshot(calendarEvent);
    }
    // The next run of a challenge is announced before the running one ends; it must not hide it.
    const Owned<EventInfo>* running = EventInfos.Find(challengeId);
    // Say event A is ongoing with an hour left. Event B for the same challenge, arriving early, is
    // not stored and A stays. If A itself arrives as expired, the ids match and it is replaced. If
    // B arrives as ongoing, it replaces A at once.
    const bool keepsRunning = running && activation != ActivationType::Ongoing &&
                              (*running)->ActivationType == ActivationType::Ongoing && (*running)->IsPlayable() &&
                              (*running)->EventId() != calendarEvent.id;
    if (!keepsRunning) {
        Owned<EventInfo> info = Make<EventInfo>();
        info->EventContent = std::move(content);
        info->EventData = calendarEvent;
        info->ActivationType = activation;
        // Taken before the move gives the registration to the map. The countdown holds just this
        // reference, which does not keep a replaced registration alive.
        const Ref<EventInfo> registered = info.GetRef();
        EventInfos.Set(challengeId, std::move(info));
        // Has to follow the Set, since it looks the registration up in the map, and to precede the
        // refresh, so that the hub is rebuilt with the new threshold and path.
        UpdateRemoteConfig(challengeId);
        // An early event that starts while the hub is open turns playable there and then, not at its next opening.
        RefreshOpenHub(_hub);
        if (activation != ActivationType::Expired) {
            RunTimer(registered).Forget();
            return;
        }
    }
    // Reached by an expired event, stored or not, and by an early one that was held back. The
    // early one keeps its snapshot.
    if (activation == ActivationType::Expired)
        EraseSnapshot(calendarEvent);
}

void TimedChallengeService::UpdateRemoteConfig(const std::string& challengeId) {
    // Both lookups are dereferenced untested, so the id must be in both maps; RegisterEvent sees
    // to that before it calls.
    const EventInfo& info = **EventInfos.Find(challengeId);
    const ChallengeData& challenge = **_challenges.Find(challengeId);
    // Zero is a real threshold and is applied; the default of -1 leaves the present one alone.
    if (info.EventContent.trophyRequired >= 0)
        challenge.SetTrophyThreshold(info.EventContent.trophyRequired, _challengesConfigs.Get());
    // Cleared ahead of the early returns, so that a path from a former event does not outlast it
    // when the new event brings none.
    challenge.OverriddenChallengePath.clear();
    if (!info.EventContent.challengePath)
        return;
    // A restart can hand the event over before the game's services are back; the authored path stands until the
    // event comes again.
    if (!_challengesUtility) {
        VornLog::LogWarning(LogTag, "The path of '{}' from {} waits for the game to start: the authored one stands",
                            challengeId, info.EventId());
        return;
    }
    challenge.OverriddenChallengePath = _challengesUtility->MakePath(*info.EventContent.challengePath, info.EventId());
}

bool TimedChallengeService::IsTimedChallengeAvailable(const std::string& challengeId) const {
    // An id that the timed list lacks counts as not available. A balance equal to the threshold is
    // enough: 200 trophies open a challenge that asks for 200.
    const ChallengeData* challenge = GetChallengeData(challengeId);
    return challenge && _currencySave->GetValue(_currencyDatabase->Trophy()->Uid) >=
                            static_cast<float>(challenge->TrophyThreshold());
}

const ChallengeData* TimedChallengeService::GetChallengeData(const std::string& challengeId) const {
    return _challenges.GetOr(challengeId, nullptr);
}

const TimedChallengeService::EventInfo* TimedChallengeService::GetEventInfo(const std::string& challengeId) const {
    const Owned<EventInfo>* info = EventInfos.Find(challengeId);
    return info ? info->Get() : nullptr;
}

Task<> TimedChallengeService::RunTimer(Ref<EventInfo> info) {
    while (info->TimeLeft().count() >= 1) {
        info->TimeChanged.Raise();
        // The registration can be destroyed during this wait, so the reference is tested before
        // the loop's condition uses it again.
        co_await Wait::Seconds(1);
        // A registration that a later one replaced expires with it.
        if (!info)
            co_return;
    }
    // Less than a second is left here. The last raise lets listeners show the end of the
    // countdown, and the rebuilt hub then asks for the state anew.
    info->TimeChanged.Raise();
    RefreshOpenHub(_hub);
}

void TimedChallengesEventConfig::Take(const Content::LiveOps::EventData& calendarEvent,
                                      ActivationType activation) const {
    TimedEventContentData content;
    try {
        const Json config = ReadContent(calendarEvent.config);
        // Empty content is no error: it stands for the first challenge of the settings, with the
        // defaults that keep its threshold and its authored path.
        if (config.is_object() && !config.empty())
            content = FromJson<TimedEventContentData>(config);
        else if (!SettingsData->ChallengesList.empty())
            content.challengeId = SettingsData->ChallengesList.front()->ChallengeId;
    } catch (const DataError& error) {
        StayOff(What, calendarEvent, error.what());
        // Content that fails to parse never reaches the service, so a registration already held is
        // untouched.
        return EraseSnapshot(calendarEvent);
    }
    const Ref<TimedChallengeService> service = GetOrMakeService<TimedChallengeService>(
        _service, [this](BindingScope& run) { run.Bind(SettingsData); },
        [this](BindingScope& run, const Ref<TimedChallengeService>&) { run.Bind(Ref{this}); });
    service->RegisterEvent(calendarEvent, activation, std::move(content));
}

void TimedChallengesEventConfig::CheckContent(const Content::LiveOps::EventContentCheck& check,
                                              const Json& content) const {
    using Content::LiveOps::LiveEventLimits;
    using enum Content::LiveOps::EventContentCheck::Presence;
    // A shipped path has three rewards; every node is a match to play and a row for the hub to lay out.
    constexpr std::size_t MaxPathNodes = 50;
    constexpr std::int64_t MaxTrophies = 100'000;
    check.Text(content, "", "challengeId", LiveEventLimits::MaxIdLength);
    // The range starts at -1 because that is the field's own default, for an event that leaves the
    // threshold alone.
    check.Integer(content, "", "trophyRequired", -1, MaxTrophies);
    RequireKnownChallenge(check, content, SettingsData, "timed");
    const Json::array_t* path = check.List(content, "", "challengePath", MaxPathNodes);
    // The loop reads named fields from each entry, so it runs only once every entry is known to be
    // an object.
    if (!path || !check.AllObjects(*path, "challengePath"))
        return;
    for (std::size_t place = 0; place < path->size(); ++place) {
        const std::string where = check.Join("challengePath", place);
        // Only the type must be present in a node; the id and the amount may be left out.
        check.Text((*path)[place], where, "type", LiveEventLimits::MaxIdLength, Required);
        check.Text((*path)[place], where, "id", LiveEventLimits::MaxIdLength);
        check.Integer((*path)[place], where, "amount", 0, LiveEventLimits::MaxAmount);
    }
}

} // namespace Challenges
