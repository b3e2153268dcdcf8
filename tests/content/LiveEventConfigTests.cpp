/*
 * Tests what LiveEventConfig does for a feature built on it, through a small SwitchConfig that
 * takes an event when its content says so. HandOver passes an event to Initialize, which holds
 * back early events the feature does not want and lets the others reach Take. Take then erases the
 * snapshot, reports that the event stays off, or makes the run's service and notes the event. The
 * fixture binds a recording live-ops service and gateway first, and restarting the gateway begins
 * a new run.
 */
#include "content/liveops/ILiveOpsService.h"
#include "content/liveops/LiveEventConfig.h"
#include "game_support/GameTest.h"
#include "game_support/RecordingGateway.h"

namespace Testing {
namespace {

using namespace Content::LiveOps;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// What a feature makes for the run with its first event.
struct RunService : Object {};

/// Remembers which snapshots a feature erased.
struct ErasingLiveOps : Object, ILiveOpsService {
    std::vector<std::string> erased;

    void EraseEventSnapshot(const EventData& calendarEvent) override { erased.push_back(calendarEvent.id); }
    void FetchCalendar() override {}
    Task<> GetCalendarsByID(std::vector<std::string>) override { return Task<>::Completed(); }
};

/// A feature on the kit: an event runs when its content says "on", an ended one has nothing left to finish.
struct SwitchConfig : LiveEventConfig {
    bool countsDownToStart = false;
    // One "id:activation" entry for each event that was accepted, such as "e_1:Ongoing". Mutable
    // because Take is const.
    mutable std::vector<std::string> taken;
    // Filled by Take and empty again once the service is unbound, as after a restart.
    mutable Inject<RunService> service{this, WhileBound};

    void CheckContent(const EventContentCheck&, const Json&) const override {}

    DESCRIBE(SwitchConfig, (LiveEventConfig), countsDownToStart)

private:
    bool TakesEarlyEvents() const override { return countsDownToStart; }
    void Take(const EventData& calendarEvent, ActivationType activation) const override {
        // Comes before the content is read, so an ended event is cleaned up even if its content is
        // missing.
        if (activation == ActivationType::Expired)
            return EraseSnapshot(calendarEvent);
        const Json content = ReadContent(calendarEvent.config);
        // Only a real true counts: a missing key gives null and "yes" is a string, so both stay
        // off. The object check must come first, since an event without content arrives here as
        // null.
        if (!content.is_object() || content.value("on", Json{}) != Json(true))
            return StayOff("switch", calendarEvent, "it is not on");
        // Reached only by an accepted event, so one that stays off makes no service. Later events
        // in the run get the same one.
        GetOrMakeService<RunService>(service);
        taken.push_back(fmt::format("{}:{}", calendarEvent.id, EnumName(activation)));
    }
};

class LiveEventConfigTest : public GameTest {
protected:
    LiveEventConfigTest() {
        liveOps = Scope().InstantiateAndBind<ErasingLiveOps, ILiveOpsService>();
        gateway = Scope().InstantiateAndBind<RecordingGateway, VornGames::Framework::IVornFrameworkGateway>();
        config = Make<SwitchConfig>();
        // Injected last, when the services it may look for are already bound.
        BindingScope::Inject(config.GetRef());
    }

    void HandOver(std::string id, Json content, ActivationType activation = ActivationType::Ongoing) {
        config->Initialize({.id = std::move(id), .config = std::move(content)}, activation);
    }

    Ref<ErasingLiveOps> liveOps;
    Ref<RecordingGateway> gateway;
    Owned<SwitchConfig> config;
};

TEST_F(LiveEventConfigTest, TheContentIsAnObjectOrTheTextOfOne) {
    EXPECT_EQ(LiveEventConfig::ReadContent(Json{{"on", true}}), (Json{{"on", true}}));
    EXPECT_EQ(LiveEventConfig::ReadContent(R"({"on": true})"), (Json{{"on", true}}));
    EXPECT_TRUE(LiveEventConfig::ReadContent(Json{}).is_null()) << "an event may have none";
    // Text must parse to an object: "[1]" is valid JSON but an array, and a quoted word parses to
    // a mere string.
    for (const Json& hostile : {Json::array(), Json(5), Json("[1]"), Json("{ not json"), Json("\"text\"")})
        EXPECT_THROW(LiveEventConfig::ReadContent(hostile), DataError) << hostile.dump();
}

TEST_F(LiveEventConfigTest, AnEarlyEventWaitsForItsStartUnlessTheFeatureCountsDownToIt) {
    HandOver("e_1", Json{{"on", true}}, ActivationType::Early);
    EXPECT_THAT(config->taken, IsEmpty());
    EXPECT_FALSE(config->service) << "nothing is made for an event that has not begun";
    // Having been held back as early does not count against the event: it is taken when handed
    // over again after its start.
    HandOver("e_1", Json{{"on", true}});
    config->countsDownToStart = true;
    HandOver("e_2", Json{{"on", true}}, ActivationType::Early);
    EXPECT_THAT(config->taken, ElementsAre("e_1:Ongoing", "e_2:Early"));
}

TEST_F(LiveEventConfigTest, AnEndedEventWithNothingToFinishHasItsSnapshotErased) {
    HandOver("e_0", Json{{"on", true}}, ActivationType::Expired);
    EXPECT_THAT(liveOps->erased, ElementsAre("e_0"));
    // Leaves nobody to ask for the erasing, which must then be passed over without an exception.
    Scope().UnbindAll();
    EXPECT_NO_THROW(HandOver("e_9", Json{}, ActivationType::Expired)) << "without the live-ops service";
}

TEST_F(LiveEventConfigTest, AnEventThatStaysOffIsToldOnceARun) {
    for (int retry = 0; retry < 3; ++retry)
        HandOver("e_1", Json{{"on", false}});
    // Different content for the same event, so it is told again: four handovers, two warnings.
    HandOver("e_1", R"({"on": "yes"})");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("The switch 'e_1' stays off: it is not on"),
                                            HasSubstr("The switch 'e_1' stays off: it is not on")))
        << "once for each content it came with";
    HandOver("e_2", Json{{"on", true}});
    gateway->Restart();
    // The same id and content as in the first run, so only the restart can have made it worth
    // telling again.
    HandOver("e_1", Json{{"on", false}});
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("'e_1' stays off"))) << "and again in the next run";
}

TEST_F(LiveEventConfigTest, TheServiceLastsForTheRunAndGoesBeforeARestart) {
    HandOver("e_1", Json{{"on", true}});
    // Does not keep the service alive, so it turns empty when the object itself is gone. That is
    // how the check after the restart tells a destroyed service from one merely unbound.
    const Ref<RunService> first = config->service;
    ASSERT_TRUE(first);
    HandOver("e_2", Json{{"on", true}});
    EXPECT_EQ(config->service, first) << "one service for the run's events";

    gateway->Restart();
    EXPECT_FALSE(config->service);
    EXPECT_FALSE(first) << "let go, not only unbound";
    HandOver("e_3", Json{{"on", true}});
    EXPECT_TRUE(config->service);
    EXPECT_NE(config->service, first);
}

} // namespace
} // namespace Testing
