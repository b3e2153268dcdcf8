/*
 * Implements the shared fixture and its fake hub. The fixture binds the fakes, gathers the log's
 * warnings and sets the server's clock; its helpers then take a match from the tap on Play to the
 * hub's opening, or hand a calendar event to the config that serves it. The fake hub records each
 * flight and can hold it until Close.
 */
#include "challenges/ChallengesTest.h"

#include "challenges/ChallengesUtility.h"
#include "content/liveops/EventConfig.h"
#include "content/liveops/LiveOpsConfig.h"
#include "framework/configs/ConfigInstaller.h"
#include "progression/round_end/MatchOutcomeService.h"

namespace Challenges::Testing {
namespace {

/// As the live-ops service finds it: the first authored config that serves the template. A config that the list
/// leaves out is never handed an event, however well it would take one.
void HandOver(const Content::LiveOps::EventData& calendarEvent, Content::LiveOps::ActivationType activation) {
    const auto& configs =
        VornGames::Framework::Configs::ConfigInstaller::GetDefaults<Content::LiveOps::LiveOpsConfig>().eventConfigs;
    const auto found = std::ranges::find(configs, calendarEvent.templateId, &Content::LiveOps::EventConfig::TemplateId);
    // Stops before the end iterator is dereferenced. It leaves HandOver alone, so the calling test
    // goes on with the failure noted.
    ASSERT_NE(found, configs.end()) << "no listed event config serves " << calendarEvent.templateId;
    // As the bridge does at start-up: the config finds the services of the test as they are bound.
    InjectionContainer::GetInjector().Inject(*found);
    (*found)->Initialize(calendarEvent, activation);
}

} // namespace

Task<> FakeHub::DoRewardDoober(RewardDataPtr reward, const ChallengeData*, bool) {
    // Recorded before the hold is looked at, so a test can see a flight that is still in the air.
    flown.push_back(ChallengesUtility::GetRewardNodeFromData(*reward));
    if (!holdFlights)
        return Task<>::Completed();
    // The source stays in held, because Close needs it to end the wait.
    return held.emplace_back().GetTask();
}

void FakeHub::Close() {
    // Set before the waits are cancelled, so that code resumed by a cancel already finds the hub
    // closed.
    isOpen = false;
    for (const TaskSource<>& wait : held)
        wait.Cancel();
}

void ChallengesTest::SetUp() {
    RewardsTest::SetUp();
    hub = Scope().InstantiateAndBind<FakeHub, IChallengesHub>();
    liveOps = Scope().InstantiateAndBind<FakeLiveOps, Content::LiveOps::ILiveOpsService>();
    pendingSpends = Scope().InstantiateAndBind<Shop::PendingPlayRequest>();
    // Tied to the hub, which is why the hub is bound earlier. Errors are gathered too, as the test
    // is for Warning or above.
    VornGames::Framework::Common::VornLog::OnLog().Subscribe(
        hub, [this](Log::Severity severity, std::string_view, std::string_view message) {
            if (severity >= Log::Severity::Warning)
                warnings.emplace_back(message);
        });
    // The "now" of the tests. The default end of an event, 1'900'000'000, lies after it.
    SetServerTime(1'800'000'000);
}

// False means either that Play was refused or that the hub found no result to show.
bool ChallengesTest::PlayAndReturn(const ChallengeData& challenge, App::GameResult result) {
    Service()->OnPlayClicked(challenge);
    // Without this, a refused tap would still be followed by a match's end that belongs to no
    // challenge.
    if (!Service()->IsBusy())
        return false;
    // The ticket is paid here, not at the tap, and it has to be paid before the match ends.
    pendingSpends->ProcessAllRequests();
    EndMatch(result);
    return Service()->OnChallengesScreenOpened();
}

void ChallengesTest::EndMatch(App::GameResult result) {
    Get<Main::MatchOutcomeService>()->Conclude(result);
    Get<Main::MatchOutcomeService>()->TakePending();
}

// A daily lasts one day: an end of 1'800'003'600 gives a start of 1'799'917'200. The activation is
// passed on as given and not worked out from the dates.
void ChallengesTest::RegisterDaily(std::string id, Json config, std::int64_t endDateSec,
                                   Content::LiveOps::ActivationType activation) {
    HandOver({.id = std::move(id),
              .templateId = "daily_challenges",
              .config = std::move(config),
              .startDateSec = endDateSec - 86'400,
              .endDateSec = endDateSec},
             activation);
}

// As RegisterDaily, but with a run of two days, 172'800 seconds, before the end.
void ChallengesTest::RegisterTimed(std::string id, Json config, std::int64_t endDateSec,
                                   Content::LiveOps::ActivationType activation) {
    HandOver({.id = std::move(id),
              .templateId = "timed_challenges",
              .config = std::move(config),
              .startDateSec = endDateSec - 172'800,
              .endDateSec = endDateSec},
             activation);
}

} // namespace Challenges::Testing
