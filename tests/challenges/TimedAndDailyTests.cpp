/*
 * Checks how calendar events switch timed and daily challenges on, replace each other and end. A
 * test hands events over through RegisterTimed or RegisterDaily, then reads the result from the
 * two services, from the challenge data that the event changed, and from the hub and the fake
 * live-ops service. Time matters throughout: the fixture's clock stands at 1'800'000'000, and an
 * event's end is compared with it as well as the activation it came with. The last test runs the
 * installed calendar through the same path.
 */
#include "challenges/ChallengesTest.h"
#include "challenges/DailyChallengeService.h"
#include "challenges/TimedChallengeService.h"
#include "standins/backend/store/Content.h"

namespace Challenges::Testing {
namespace {

using Content::LiveOps::ActivationType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class TimedAndDailyTest : public ChallengesTest {
protected:
    static Ref<TimedChallengeService> Timed() { return Get<TimedChallengeService>(); }
    // Looked up anew at each call, since there is no daily service until an event has brought one:
    // the result can be null.
    static Ref<DailyChallengeService> Daily() { return Get<DailyChallengeService>(); }
};

TEST_F(TimedAndDailyTest, TheNextRunOfATimedChallengeWaitsBehindTheRunningOne) {
    RegisterTimed("duel_1", {{"challengeId", "weekend_duel"}});
    // Early, with the same challenge as the running duel_1, so it must not take over yet.
    RegisterTimed("duel_2", {{"challengeId", "weekend_duel"}}, 1'900'600'000, ActivationType::Early);
    EXPECT_EQ(Timed()->GetEventInfo("weekend_duel")->EventId(), "duel_1");
    // Once the running one has ended, the next takes its place.
    RegisterTimed("duel_3", {{"challengeId", "weekend_duel"}}, 1'799'000'000, ActivationType::Ongoing);
    // duel_3 was handed over as Ongoing, but its end lies 1,000,000 seconds before the clock. It
    // counts as ended, so even an Early run may take its place.
    RegisterTimed("duel_4", {{"challengeId", "weekend_duel"}}, 1'900'600'000, ActivationType::Early);
    EXPECT_EQ(Timed()->GetEventInfo("weekend_duel")->EventId(), "duel_4");

    RegisterTimed("duel_0", {{"challengeId", "weekend_duel"}}, 1'700'000'000, ActivationType::Expired);
    RegisterTimed("nope_1", {{"challengeId", "no_such_event"}});
    // Both an expired event and one that names an unknown challenge have their snapshots erased,
    // in the order they came.
    EXPECT_THAT(liveOps->erased, ElementsAre("duel_0", "nope_1"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("The timed event 'nope_1' stays off: no timed challenge")));
    // The same id as before, as TakeWarnings above has emptied the log and a repeated warning
    // would show.
    RegisterTimed("nope_1", {{"challengeId", "no_such_event"}});
    EXPECT_THAT(TakeWarnings(), IsEmpty()) << "the calendar's next hand-over of it is not told again";
}

TEST_F(TimedAndDailyTest, ATimedEventBringsItsTrophiesAndPathAndCountsDown) {
    // Ends three seconds after the fixture's clock, short enough for RunFor to pass the end.
    RegisterTimed("rumble_1",
                  {{"challengeId", "rumble_week"},
                   {"trophyRequired", 450},
                   {"challengePath", {{{"type", "currency"}, {"id", "gem"}, {"amount", 3}}}}},
                  1'800'000'003);
    // An open hub lists the event at once, and again when its countdown ends.
    EXPECT_EQ(hub->refreshes, 1);
    const ChallengeData& rumble = Challenge("rumble_week");
    EXPECT_EQ(rumble.TrophyThreshold(), 450);
    EXPECT_EQ(rumble.ChallengePath().size(), 1u);
    EXPECT_FALSE(Timed()->IsTimedChallengeAvailable("rumble_week"));
    // Exactly the threshold the event brought, so 450 trophies are enough for 450.
    SetTrophies(450);
    EXPECT_TRUE(Timed()->IsTimedChallengeAvailable("rumble_week"));
    // Progress is kept under the event's id and not the challenge's, so a later run starts afresh.
    EXPECT_EQ(Service()->GetSaveId(rumble), "rumble_1");

    EXPECT_EQ(Timed()->GetEventInfo("rumble_week")->TimeLeft(), std::chrono::seconds{3});
    RunFor(3.5);
    // 3.5 seconds have passed of 3; the time left stops at zero and does not go negative.
    EXPECT_EQ(Timed()->GetEventInfo("rumble_week")->TimeLeft(), std::chrono::seconds{0});
    EXPECT_EQ(hub->refreshes, 2);

    // An empty content names the first timed challenge and keeps its own path.
    RegisterTimed("rumble_2", Json::object(), 1'900'000'000, ActivationType::Early);
    EXPECT_EQ(Timed()->GetEventInfo("weekend_duel")->EventId(), "rumble_2");
    RegisterTimed("rumble_3", {{"challengeId", "rumble_week"}});
    // rumble_3 brings no path, so the single gem node of rumble_1 must be gone and the authored
    // path back.
    EXPECT_EQ(rumble.ChallengePath().size(), rumble.challengePath.size());
}

TEST_F(TimedAndDailyTest, TheDailyComesOnlyOnceItsDayRunsAndItsWallsWin) {
    // An Early daily creates no service at all.
    RegisterDaily("day_0", {{"challengeId", "daily_wall_smash"}}, 1'900'000'000, ActivationType::Early);
    EXPECT_FALSE(Daily());
    RegisterDaily("day_0", {{"challengeId", "daily_wall_smash"}}, 1'700'000'000, ActivationType::Expired);
    // The Expired hand-over does create the service, but leaves it without a challenge. An ASSERT,
    // as the next line goes through the pointer.
    ASSERT_TRUE(Daily());
    EXPECT_EQ(Daily()->CurrentDailyChallenge, nullptr);
    EXPECT_THAT(liveOps->erased, ElementsAre("day_0"));

    RegisterDaily("day_1", {{"challengeId", "daily_wall_smash"}, {"wallCount", {2, 2, 9}}});
    EXPECT_EQ(Daily()->CurrentDailyChallenge, &Challenge("daily_wall_smash"));
    // The match is played because the event's walls reach GameInfo at its start, not when the
    // event is registered.
    ASSERT_TRUE(PlayAndReturn(Challenge("daily_wall_smash"), App::GameResult::Lose));
    EXPECT_THAT(Get<GameInfo>()->WallShotCounts, ElementsAre(2, 2, 9));
    EXPECT_TRUE(Get<GameInfo>()->RespawnWithAd);

    RegisterDaily("day_2", Json::object());
    EXPECT_EQ(Daily()->CurrentDailyChallenge, &Challenge("daily_wall_smash"));
    RegisterDaily("day_3", {{"challengeId", "daily_who"}});
    // An unknown name clears the daily; the challenge of day_2 is not kept in its place.
    EXPECT_EQ(Daily()->CurrentDailyChallenge, nullptr);
    RegisterDaily("day_3", {{"challengeId", "daily_who"}});
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("The daily event 'day_3' stays off: no daily challenge")))
        << "once, however often the calendar hands it over";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TimedAndDailyTest, PlayOnAnEventThatTheClockHasEndedStartsNothingAndTakesNoTicket) {
    // More than enough trophies, so that only the clock can refuse the tap.
    SetTrophies(1000);
    // One hour after the fixture's clock, so both events are running when they are registered.
    constexpr std::int64_t End = 1'800'003'600;
    RegisterTimed("duel_1", {{"challengeId", "weekend_duel"}}, End);
    RegisterDaily("day_1", {{"challengeId", "daily_wall_smash"}}, End);
    int requested = 0;
    Service()->MatchRequested.Subscribe(hub, [&](const ChallengeData&) { ++requested; });
    for (const char* name : {"weekend_duel", "daily_wall_smash"}) {
        SCOPED_TRACE(name);
        const ChallengeData& challenge = Challenge(name);
        // Stored under the event's save id, so that a locked state cannot be what stops the match.
        Save()->SetChallengeCompletedState(Service()->GetSaveId(challenge), ChallengeCompletedState::NotCompleted);
        SetBalance("ticket", 10);
        // The device slept through the end: not a frame ran, so no countdown has ticked since.
        SetServerTime(End + 172'800);
        // Taken just before the tap, so that the check below counts only the refresh that the tap
        // causes.
        const int refreshes = hub->refreshes;
        Service()->OnPlayClicked(challenge);
        pendingSpends->ProcessAllRequests();
        EXPECT_EQ(requested, 0);
        EXPECT_EQ(GetBalance("ticket"), 10);
        EXPECT_FALSE(Service()->IsBusy());
        EXPECT_THAT(TakeInfos(), ::testing::Contains("Toast: This challenge has ended"));
        EXPECT_EQ(hub->refreshes, refreshes + 1) << "the hub shows it ended";
        // Back to one second before the end, 1'800'003'599, for the next name and for the match
        // after the loop.
        SetServerTime(End - 1);
    }
    // A second before the end, the same tap plays.
    EXPECT_TRUE(PlayAndReturn(Challenge("weekend_duel"), App::GameResult::Win));
    // The refused taps added nothing, so this one request is the match that was played.
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(GetBalance("ticket"), 9);
}

TEST_F(TimedAndDailyTest, TheShippedCalendarRunsADailyWallSmashEveryDayAndTimedChallengesThatExist) {
    const Standins::Backend::Content shipped = Standins::Backend::Content::LoadInstalled();
    int timedEntries = 0;
    for (const Standins::Backend::CalendarEntry& entry : shipped.calendarEntries) {
        SCOPED_TRACE(entry.id);
        for (std::size_t run = 0; run < entry.configs.size(); ++run) {
            // Runs are numbered from 1: the first config of an entry gets the suffix _1, the
            // second _2.
            const std::string id = fmt::format("{}_{}", entry.id, run + 1);
            if (entry.templateId == "daily_challenges") {
                // The entry comes round every 86,400 seconds, so there is a daily for each day.
                EXPECT_EQ(entry.period, 86'400);
                RegisterDaily(id, entry.configs[run]);
                EXPECT_EQ(Daily()->CurrentDailyChallenge, &Challenge("daily_wall_smash"));
                EXPECT_TRUE(Daily()->Config.wallCount);
            } else if (entry.templateId == "timed_challenges") {
                // Counts entries and not runs: an entry with three configs adds 1, at its first
                // run.
                timedEntries += run == 0 ? 1 : 0;
                RegisterTimed(id, entry.configs[run]);
                EXPECT_FALSE(Timed()->EventInfos.size() == 0);
            }
        }
    }
    EXPECT_GE(timedEntries, 2);
    // Two logs are checked: the framework's, gathered in the fixture's list, and the one that
    // TakeWarnings empties.
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    // An event with an unknown challenge would have been erased, so an empty list means that the
    // services took every shipped one.
    EXPECT_THAT(liveOps->erased, IsEmpty());
}

} // namespace
} // namespace Challenges::Testing
