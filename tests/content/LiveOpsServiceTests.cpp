#include "content/liveops/LiveOpsService.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/configs/ConfigInstaller.h"
#include "game_support/GameTest.h"

namespace Testing {
namespace {

using namespace Content::LiveOps;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using VornGames::Framework::DiContainer;
using VornGames::Framework::IVornFrameworkGateway;
using VornGames::Framework::VornHalyx::CalendarData;
using VornGames::Framework::VornHalyx::ILiveOpsCalendarProvider;

constexpr std::int64_t Day = 86'400;

/// Every hand-over, as "event id:kind", across all configs.
std::vector<std::string> handOvers;

/// A feature's config that writes down what it is handed, and fails for one event if told to.
struct RecordingConfig : EventConfig {
    std::string failsFor;

    void Initialize(const EventData& calendarEvent, ActivationType activation) const override {
        handOvers.push_back(fmt::format("{}:{}", calendarEvent.id, EnumName(activation)));
        if (calendarEvent.id == failsFor)
            throw std::runtime_error("the feature is broken");
    }
    void CheckContent(const Content::LiveOps::EventContentCheck&, const Json&) const override {}

    DESCRIBE(RecordingConfig, (EventConfig), failsFor)
};

/// Calendars that the test writes; an id it has not written is not found.
struct FakeCalendars : Object, ILiveOpsCalendarProvider {
    Calendars calendars;
    bool isBackendDown = false;

    bool IsReady() const override { return true; }
    const Calendars& GetCalendars() override { return calendars; }
    std::optional<CalendarData> TryGetCalendarById(std::string_view id) override {
        const CalendarData* calendar = calendars.Find(id);
        return calendar ? std::optional{*calendar} : std::nullopt;
    }
    Task<bool> FetchCalendar(std::string id, CancellationToken) override {
        if (isBackendDown)
            throw std::runtime_error("not logged in");
        return Task<bool>::Completed(id.empty() || calendars.Contains(id));
    }
    Task<std::optional<CalendarData>> GetDefaultCalendar(CancellationToken) override {
        return Task<std::optional<CalendarData>>::Completed(std::nullopt);
    }
};

struct SilentDebugAdapter : Object, VornGames::Framework::Common::IDebugAdapter {
    std::vector<std::string> errors;
    void Log(std::string_view, std::string_view) override {}
    void LogWarning(std::string_view, std::string_view) override {}
    void LogError(std::string_view, std::string_view message) override { errors.emplace_back(message); }
};

class LiveOpsServiceTest : public GameTest {
protected:
    LiveOpsServiceTest() {
        handOvers.clear();
        TypeRegistry::Get().AddKind<EventConfig, RecordingConfig>("Recording");
        AddAssetFile("data/liveops/event_configs.json", R"({
            "streak": {"kind": "Recording", "TemplateId": "win_streak", "failsFor": "broken"},
            "streakMeter": {"kind": "Recording", "TemplateId": "win_streak"},
            "season": {"kind": "Recording", "TemplateId": "season"}
        })");
        AddAssetFile("data/configs/LiveOpsConfig.json", R"({
            "earlyEventTimeGapDays": 3, "calendarIds": ["live", "extra"], "eventConfigs": ["season", "streak", "streakMeter"]
        })");
        _config = VornGames::Framework::Configs::ConfigInstaller::MakeWithDefaults<LiveOpsConfig>();
        _gateway->Services.LiveOpsCalendar = _calendars;
        System<DiContainer>().BindInstance<RecordingGateway, IVornFrameworkGateway>(std::move(_ownedGateway));
        _calendars->calendars.Set("live", {.calendarId = "live"});
        _calendars->calendars.Set("extra", {.calendarId = "extra"});
        _service = Make<LiveOpsService>(_config, Get<IUserPrefs>(), &System<DiContainer>(), _debugAdapter);
    }

    /// An event of the live calendar that runs from `start` to `end` seconds from now.
    void AddEvent(std::string id, std::string templateId, std::int64_t start, std::int64_t end,
                  std::string calendarId = "live") {
        const std::int64_t now = Clock::GetUnixTime();
        _calendars->calendars[calendarId].events.push_back({.id = std::move(id),
                                                            .templateId = std::move(templateId),
                                                            .startDateSec = now + start,
                                                            .endDateSec = now + end});
    }

    void StartUp() {
        Await(_service->InitAsync());
        EXPECT_TRUE(LiveOpsService::IsCalendarFetched());
    }

    /// A start-up whose step fails, so that it is tried again, but which lets the menu on all the same.
    std::string StartUpFailing() {
        std::string failure;
        try {
            Await(_service->InitAsync());
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
        EXPECT_TRUE(LiveOpsService::IsCalendarFetched());
        return failure;
    }

    /// What the next start-up sees of the calendars: a new run, with nothing handed over yet.
    void Restart() {
        _service->Dispose();
        _calendars->calendars["live"].events.clear();
        _calendars->calendars["extra"].events.clear();
        handOvers.clear();
    }

    std::vector<std::string> GetSnapshotIds() {
        std::vector<std::string> ids;
        for (const auto& [id, snapshot] :
             Get<IUserPrefs>()->Get<OrderedMap<std::string, EventData>>(LiveOpsService::SNAPSHOT_LIST_KEY))
            ids.push_back(id);
        return ids;
    }

    Owned<LiveOpsConfig> _config;
    Owned<FakeCalendars> _calendars = Make<FakeCalendars>();
    Owned<SilentDebugAdapter> _debugAdapter = Make<SilentDebugAdapter>();
    Owned<RecordingGateway> _ownedGateway = Make<RecordingGateway>();
    Ref<RecordingGateway> _gateway = _ownedGateway;
    Owned<LiveOpsService> _service;
};

TEST_F(LiveOpsServiceTest, HandsOverEventsByTheirDatesAroundEveryEdge) {
    AddEvent("running", "season", -Day, Day);
    AddEvent("endsNow", "season", -Day, 0);
    AddEvent("ended", "season", -2 * Day, -1);
    AddEvent("startsNow", "season", 0, Day);
    AddEvent("soon", "season", 2, Day);
    AddEvent("lastEarly", "season", 3 * Day - 1, 4 * Day);
    AddEvent("tooFar", "season", 3 * Day, 4 * Day);
    AddEvent("unserved", "quiz", -Day, Day);
    AddEvent("twice", "win_streak", -Day, Day);

    StartUp();

    // An ongoing event goes to every config of its template, an early one to the first; one that starts this very
    // second is early, and its countdown, already over, hands it over at once.
    EXPECT_THAT(handOvers, ElementsAre("running:Ongoing", "endsNow:Ongoing", "twice:Ongoing", "twice:Ongoing",
                                       "startsNow:Early", "startsNow:Ongoing", "soon:Early", "lastEarly:Early"));
    EXPECT_THAT(GetSnapshotIds(), ElementsAre("running", "endsNow", "twice", "startsNow"));

    handOvers.clear();
    RunFor(1.5);
    EXPECT_THAT(handOvers, IsEmpty());
    RunFor(1);
    EXPECT_THAT(handOvers, ElementsAre("soon:Ongoing"));
}

TEST_F(LiveOpsServiceTest, AnEarlyEventStartsAsSoonAsTheGameWakesAfterItsStart) {
    AddEvent("tomorrow", "season", Day / 2, Day);
    StartUp();
    EXPECT_THAT(handOvers, ElementsAre("tomorrow:Early"));

    // The device slept through the start, as it does overnight.
    Clock::Advance(Day / 2 + 10);
    RunFor(1.5);
    EXPECT_THAT(handOvers, ElementsAre("tomorrow:Early", "tomorrow:Ongoing"));

    // Started during this run, it is remembered as one that ran: a start-up after its end hands it over as expired.
    EXPECT_THAT(GetSnapshotIds(), ElementsAre("tomorrow"));
    Restart();
    Clock::Advance(Day);
    StartUp();
    EXPECT_THAT(handOvers, ElementsAre("tomorrow:Expired"));
}

TEST_F(LiveOpsServiceTest, AnEarlyEventThatTheDeviceSleptThroughIsNeverRunning) {
    AddEvent("tonight", "season", Day / 2, Day);
    StartUp();
    EXPECT_THAT(handOvers, ElementsAre("tonight:Early"));

    // Asleep from before its start until after its end.
    Clock::Advance(Day + 10);
    RunFor(1.5);
    EXPECT_THAT(handOvers, ElementsAre("tonight:Early"));
    EXPECT_THAT(GetSnapshotIds(), IsEmpty());
}

TEST_F(LiveOpsServiceTest, ExpiresAtTheNextStartUpUntilTheFeatureErasesOrAMonthHasPassed) {
    AddEvent("lastWeek", "season", -Day, Day);
    AddEvent("old", "win_streak", -Day, Day);
    StartUp();

    Restart();
    Clock::Advance(2 * Day);
    AddEvent("old", "win_streak", -3 * Day, -Day);
    StartUp();
    EXPECT_THAT(handOvers, ElementsAre("lastWeek:Expired", "old:Expired"));
    _service->EraseEventSnapshot({.id = "lastWeek"});

    Restart();
    Clock::Advance(30 * Day - 2 * Day + Day);
    StartUp();
    EXPECT_THAT(handOvers, ElementsAre("old:Expired")) << "ended exactly thirty days ago";

    Restart();
    Clock::Advance(1);
    StartUp();
    EXPECT_THAT(handOvers, IsEmpty());
    EXPECT_THAT(GetSnapshotIds(), IsEmpty());
}

TEST_F(LiveOpsServiceTest, AFailingFeatureOrBackendNeverKeepsTheMenuWaiting) {
    _calendars->isBackendDown = true;
    EXPECT_EQ(StartUpFailing(), "Calendar fetch failed!");
    EXPECT_THAT(handOvers, IsEmpty());

    _calendars->isBackendDown = false;
    AddEvent("broken", "win_streak", -Day, Day);
    AddEvent("fine", "season", -Day, Day);
    StartUp();
    EXPECT_THAT(handOvers, ElementsAre("broken:Ongoing", "broken:Ongoing", "fine:Ongoing"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("the feature is broken")));

    // The broken one is still running, so it is not expired.
    Restart();
    AddEvent("broken", "win_streak", -Day, Day);
    StartUp();
    EXPECT_THAT(handOvers, ElementsAre("broken:Ongoing", "broken:Ongoing", "fine:Expired"));
    TakeErrors();
}

TEST_F(LiveOpsServiceTest, AMissingCalendarExpiresOnlyWhatHasEnded) {
    AddEvent("running", "season", -Day, 2 * Day, "extra");
    AddEvent("endsToday", "season", -Day, Day / 2, "extra");
    StartUp();

    Restart();
    _calendars->calendars.Remove("extra");
    Clock::Advance(Day);
    EXPECT_EQ(StartUpFailing(), "A calendar could not be fetched");
    EXPECT_THAT(handOvers, ElementsAre("endsToday:Expired"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Calendar not found with id extra!")));
    EXPECT_THAT(GetSnapshotIds(), ElementsAre("running", "endsToday"));
}

TEST_F(LiveOpsServiceTest, TheSnapshotsStaySmallAndKeepNothingThatBreaksTheRules) {
    // Events as large as the rules let one be: every one runs, but the snapshots keep only what fits their budget.
    for (int index = 0; index < 6; ++index) {
        AddEvent(fmt::format("big_{}", index), "season", -Day, Day);
        _calendars->calendars["live"].events.back().config = {{"notes", std::string(20'000, 'x')}};
    }
    StartUp();
    EXPECT_EQ(handOvers.size(), 6u);
    EXPECT_THAT(GetSnapshotIds(), ElementsAre("big_0", "big_1"));
    EXPECT_LT(
        Serialize(Get<IUserPrefs>()->Get<OrderedMap<std::string, EventData>>(LiveOpsService::SNAPSHOT_LIST_KEY)).size(),
        48u << 10);
    EXPECT_THAT(TakeWarnings(),
                Contains(HasSubstr("the live event 'big_5' has no snapshot: the snapshots may hold 48 KiB")));

    // What an older game kept is held to the rules before anything reads its times: an event that ends before it
    // starts, or starts at the dawn of time, is forgotten, not expired.
    Restart();
    auto snapshots = Get<IUserPrefs>()->Get<OrderedMap<std::string, EventData>>(LiveOpsService::SNAPSHOT_LIST_KEY);
    const std::int64_t now = Clock::GetUnixTime();
    snapshots.Set("backwards",
                  {.id = "backwards", .templateId = "season", .startDateSec = now, .endDateSec = now - Day});
    snapshots.Set("dawn", {.id = "dawn",
                           .templateId = "season",
                           .startDateSec = std::numeric_limits<std::int64_t>::min(),
                           .endDateSec = now - Day});
    Get<IUserPrefs>()->Set(LiveOpsService::SNAPSHOT_LIST_KEY, snapshots);
    StartUp();
    EXPECT_THAT(handOvers, Each(HasSubstr(":Expired")));
    EXPECT_THAT(handOvers, Not(Contains(HasSubstr("backwards"))));
    EXPECT_THAT(handOvers, Not(Contains(HasSubstr("dawn"))));
    EXPECT_THAT(GetSnapshotIds(), Not(Contains("backwards")));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("The snapshot of the live event 'dawn' is forgotten")));
}

TEST_F(LiveOpsServiceTest, KeepsTheAuthoredConfigsAndStopsCountdownsAtARestart) {
    _config->SetData({.calendarIds = {"live"}});
    AddEvent("soon", "season", 2, Day);
    StartUp();
    EXPECT_THAT(handOvers, ElementsAre("soon:Early"));

    _service->Dispose();
    EXPECT_FALSE(LiveOpsService::IsCalendarFetched());
    RunFor(3);
    EXPECT_THAT(handOvers, ElementsAre("soon:Early"));
}

} // namespace
} // namespace Testing
