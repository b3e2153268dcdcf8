/*
 * Tests how calendars are fetched, checked, cut to size and remembered across launches. The
 * fixture publishes one calendar with one event, and most tests then force other answers on the
 * events path to see what the service accepts. An unusable answer must leave the calendars already
 * held as they were. Warnings are part of the contract, so several tests match their text and
 * number.
 */
#include "HostileAnswers.h"
#include "backend/calendar/HalyxLiveOpsCalendar.h"
#include "engine/platform/storage/Preferences.h"
#include "support/BackendServicesTest.h"

namespace {

using namespace VornGames::Framework;
using namespace VornHalyx;

class CalendarTest : public Testing::BackendServicesTest {
protected:
    CalendarTest() {
        // The ampersand in the id would split a URL query if it were not escaped. The event starts
        // now and lasts 86400 seconds.
        backend.EditContent([](Content& content) {
            content.calendarEntries = {
                {"a&b", "cup", "Cup", "race", 1, Clock::GetUnixTime(), 86400, 0, {Json{{"laps", 3}}}}};
        });
    }

    Ref<HalyxLiveOpsCalendar> Service() const { return Get<HalyxLiveOpsCalendar>(); }
};

TEST_F(CalendarTest, IsFetchedByIdAndRememberedWhateverLaterAnswersSay) {
    // Stored before the service is first requested, so it has to cope with an unreadable save.
    System<Preferences>().SetString(HalyxLiveOpsCalendar::SaveKey, "[broken");
    LogIn();
    Clock::Advance(7200); // the access token has expired
    ASSERT_TRUE(Await(Service()->FetchCalendar("a&b")));

    auto faults = Testing::MakeHostileAnswers("/events");
    // The body names the right calendar, but the status alone must make the answer useless.
    faults.push_back({.times = 1, .status = 500, .body = R"({"calendarId": "a&b"})"});
    faults.push_back({.times = 1, .body = "{}"});
    for (const Fault& fault : faults) {
        backend.Force(fault);
        EXPECT_FALSE(Await(Service()->FetchCalendar("a&b")));
    }

    // No login follows, so the calendar can come only from what was stored.
    Relaunch();
    ASSERT_EQ(Service()->GetCalendars().size(), 1u);
    const EventData event = Service()->TryGetCalendarById("a&b").value().events.at(0);
    // The event id joins the published "cup" and 1.
    EXPECT_EQ(event.id, "cup_1");
    EXPECT_EQ(event.config["laps"], 3);
    EXPECT_EQ(event.endDateSec - event.startDateSec, 86400);
}

TEST_F(CalendarTest, ItsStepFailsOnlyWithoutASessionOrAnAnswer) {
    EXPECT_ANY_THROW(Start<HalyxLiveOpsCalendar>());
    EXPECT_ANY_THROW(Await(Service()->FetchCalendar("")));
    LogIn();
    // A single failure is not fatal, because the start tries again.
    backend.Force({.times = 1, .status = 500});
    Start<HalyxLiveOpsCalendar>();
    backend.Force({.times = 1, .delay = 6});
    EXPECT_THROW(Start<HalyxLiveOpsCalendar>(), TimeoutError);
    // The previous start had succeeded, so a new start withdraws the readiness. The late answer
    // then restores it without another start.
    EXPECT_FALSE(Service()->IsReady());
    RunFor(2);
    EXPECT_TRUE(Service()->IsReady());
}

TEST_F(CalendarTest, ReadsTheFirstEventsOfAHugeCalendarAndKeepsThemSmall) {
    Json events = Json::array();
    // Events e0 to e9999 arrive, and the first 64 are kept, so the last of them is e63.
    for (int index = 0; index < 10'000; ++index)
        events.push_back({{"id", fmt::format("e{}", index)}, {"templateId", "race"}});
    backend.Force({.path = "/events", .times = 1, .body = Json{{"calendarId", "big"}, {"events", events}}.dump()});
    LogIn();
    ASSERT_TRUE(Await(Service()->FetchCalendar("big")));

    const std::vector<EventData> kept = Service()->TryGetCalendarById("big").value().events;
    ASSERT_EQ(kept.size(), 64u);
    EXPECT_EQ(kept.back().id, "e63");
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("has 10000 events, over the limit of 64")));

    // Events of the largest size that a calendar may hold: the kept calendars stay within their budget.
    events = Json::array();
    // Each event holds 24,000 characters. Two make 48,000 and fit under 65,536 with their
    // overhead, while a third would reach 72,000, so 38 of the 40 are left out.
    for (int index = 0; index < 40; ++index)
        events.push_back({{"id", fmt::format("e{}", index)}, {"config", {{"text", std::string(24'000, 'x')}}}});
    backend.Force({.path = "/events", .times = 1, .body = Json{{"calendarId", "big"}, {"events", events}}.dump()});
    ASSERT_TRUE(Await(Service()->FetchCalendar("big")));
    EXPECT_EQ(Service()->TryGetCalendarById("big").value().events.size(), 2u);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("leaves out its last 38 events")));
    EXPECT_LT(System<Preferences>().GetString(HalyxLiveOpsCalendar::SaveKey).size(), 64u << 10);
}

TEST_F(CalendarTest, TakesTheRecordsItCanReadAndSaysWhyItRefusesAnAnswer) {
    LogIn();
    // The second event has a date as text and the third is a bare number. Both are skipped, and
    // the answer still counts. The warnings number events from zero, hence 1 and 2.
    const Json events = Json::array({{{"id", "good_1"}, {"startDateSec", 10}},
                                     {{"id", "bad"}, {"startDateSec", "2026-01-01"}},
                                     7,
                                     {{"id", "good_2"}}});
    backend.Force({.path = "/events", .times = 1, .body = Json{{"calendarId", "a&b"}, {"events", events}}.dump()});
    ASSERT_TRUE(Await(Service()->FetchCalendar("a&b")));
    const std::vector<EventData> kept = Service()->TryGetCalendarById("a&b").value().events;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].id, "good_2");
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("leaves out an event: its event 1"),
                                                     testing::HasSubstr("leaves out an event: its event 2")));

    // Over the client's limit, the answer is refused whole, with one line that says why, however often it comes.
    const std::string huge = Json{{"calendarId", "a&b"}, {"name", std::string(2 << 20, 'x')}}.dump();
    // The name alone has 2,097,152 characters, twice the limit. Three refusals give one warning,
    // and the two events from before remain.
    for (int retry = 0; retry < 3; ++retry) {
        backend.Force({.path = "/events", .times = 1, .body = huge});
        EXPECT_FALSE(Await(Service()->FetchCalendar("a&b")));
    }
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("over the limit of 1048576 bytes")));
    EXPECT_EQ(Service()->TryGetCalendarById("a&b").value().events.size(), 2u);
}

TEST_F(CalendarTest, KeepsOnlyTheCalendarsAskedFor) {
    LogIn();
    ASSERT_TRUE(Await(Service()->FetchCalendar("a&b")));
    // An answer with another id than the one requested is refused. The new ones are accepted, but
    // each replaces the one before, so of new0, new1 and new2 only the last stays beside a&b.
    for (int index = 0; index < 3; ++index) {
        backend.Force(
            {.path = "/events", .times = 1, .body = Json{{"calendarId", fmt::format("odd{}", index)}}.dump()});
        EXPECT_FALSE(Await(Service()->FetchCalendar("a&b")));
        backend.Force(
            {.path = "/events", .times = 1, .body = Json{{"calendarId", fmt::format("new{}", index)}}.dump()});
        EXPECT_TRUE(Await(Service()->FetchCalendar("")));
    }
    std::vector<std::string> kept;
    for (const auto& [calendarId, calendar] : Service()->GetCalendars())
        kept.push_back(calendarId);
    EXPECT_THAT(kept, testing::ElementsAre("a&b", "new2"));
    EXPECT_EQ(Service()->TryGetCalendarById("a&b").value().events.size(), 1u);
}

TEST_F(CalendarTest, TheDefaultCalendarIsAskedForOnce) {
    LogIn();
    EXPECT_EQ(Await(Service()->GetDefaultCalendar()).value().calendarId, "live");
    // Answered from the calendar already held, so the request count stays at one.
    Await(Service()->GetDefaultCalendar());
    EXPECT_EQ(CountRequests("/events"), 1u);
}

} // namespace
