/*
 * Sends events through the analytics hub and checks what its sinks wrote to their outboxes or to
 * the local backend. An event enters the hub, is spread to the sinks, and is read back by outbox
 * name: analytics, app_events or crashes. Two tests track an event before Start on purpose, to see
 * what becomes of one that is still waiting.
 */
#include "framework/FrameworkTest.h"
#include "framework/analytics/IVornAnalyticsProvider.h"
#include "framework/analytics/sinks/AnalyticsSdkWrapper.h"
#include "framework/deep_links/IDeepLinkProvider.h"
#include "framework/optimization/OptimizationService.h"

namespace Testing {
namespace {

using namespace Analytics;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public FrameworkTest {
protected:
    static IVornAnalyticsProvider& Hub() { return *Get<IVornAnalyticsProvider>(); }
    // back() needs at least one record of that name, so the event must have been written before
    // this is called.
    static Json GetLastFields(const std::string& name) { return FindDesignEvents(name).back()["customFields"]; }
};

TEST_F(AnalyticsTest, AnEventReachesEachSinkOnceWithItsValuesAsJsonText) {
    Hub().TrackEvent("early");
    Start();
    Hub().TrackEvent("bought",
                     {{"placement", "shop"}, {"count", 3}, {"price", 0.1f}, {"none", nullptr}, {"blank", ""}});
    RunFor(70);

    // A string becomes JSON text with its own quotes, and 0.1f prints as 0.1, not as the longer
    // number it widens to as a double. The null and the blank value are left out, and two errors
    // are logged.
    const Json expected{{"placement", "\"shop\""}, {"count", "3"}, {"price", "0.1"}};
    EXPECT_EQ(GetLastFields("bought"), expected);
    EXPECT_EQ(FindRecords("app_events", "event", "bought").at(0)["parameters"], expected);
    ASSERT_EQ(backend.GetEvents("bought").size(), 1);
    EXPECT_EQ(backend.GetEvents("bought")[0]["parameters"]["placement"], expected["placement"]);
    EXPECT_EQ(frameworkErrors.size(), 2);

    EXPECT_EQ(FindDesignEvents("early").size(), 1);
    EXPECT_THAT(FindRecords("app_events", "event", "early"), IsEmpty());
}

TEST_F(AnalyticsTest, ARefusalHoldsForSinksThatStartLaterAndThroughARestart) {
    Hub().TrackEvent("queued");
    Hub().SetConsent(false);
    Start();
    Restart();
    Hub().TrackEvent("later");

    EXPECT_THAT(Outbox::Read("analytics"), IsEmpty());
    EXPECT_THAT(Outbox::Read("app_events"), IsEmpty());
}

TEST_F(AnalyticsTest, ALevelEndCarriesTheTimePlayedSinceItsLatestStart) {
    Start();
    GameEvent level{4, "arena"};
    level.Progression01 = "Classic";
    level.Progression02 = "Tour1|Level2";
    Hub().OnGameStarted(level);
    RunFor(3);
    // The second start resets the time played: 150 steps at 60 a second give 2.5 seconds, without
    // the 3 seconds before it or the 10 seconds paused after it.
    Hub().OnGameStarted(level);
    Step(150);
    Application::Get().SetPaused(true);
    RunFor(10);
    Application::Get().SetPaused(false);

    level.ProgressionType = "Fail";
    level.AddParams({{"hits", 7}, {"misses", 0}, {"ball", "3"}});
    Gateway().OnGamePlayed(level, false);
    Hub().TrackCrash(std::runtime_error{"boom"});

    const Json fields = GetLastFields("custom_level_end");
    // The field is JSON text of a string that itself holds a list, so one parse gives back that
    // string and the comparison is by exact text. The zero for misses is left out, and ball, being
    // a string, stays a field of its own.
    EXPECT_EQ(
        ParseJson(fields["progression_value"].get<std::string>()),
        R"([{"key":"fail_duration","value":2.5},{"key":"fail_attempt","value":1.0},{"key":"fail_hits","value":7.0}])");
    EXPECT_EQ(fields["ball"], "\"3\"");
    const Json progression = FindRecords("analytics", "kind", "progression").back();
    EXPECT_EQ(progression["status"], 3);
    EXPECT_EQ(progression["progress"], Json::array({"Tour1", "Level2"}));
    EXPECT_EQ(Outbox::Read("crashes").at(0)["keys"]["levelId"], "arena");
}

TEST_F(AnalyticsTest, AReachDayIsReportedOnceOnThatDayOnly) {
    constexpr double Hour = 3600;
    Start();
    // The launches fall 36, 37 and 109 hours after the first, which is after one, one and four
    // full days. The second must not repeat day 1, and day 3 passes without a launch.
    for (const double hours : {36.0, 1.0, 24 * 3.0}) {
        Clock::Advance(hours * Hour);
        Restart();
    }
    EXPECT_EQ(FindDesignEvents("reach_day_1").size(), 1);
    EXPECT_THAT(FindDesignEvents("reach_day_3"), IsEmpty());
}

TEST_F(AnalyticsTest, TheSinksFitEventsToTheirServices) {
    Start();
    const auto sdk = Get<AnalyticsSdkWrapper>();
    sdk->TrackDesignEvent("marked", {}, {{"up.level", 3}, {"score", 1.5}});
    sdk->TrackDesignEvent("plain", {}, {{"score", 1.5}});
    sdk->TrackProgressEvent({}, "a|b|c|d");
    Hub().OnAppOpenShown({.Placement = "cold"});
    std::string accents;
    for (int count = 0; count < 120; ++count)
        accents += "é";
    Hub().TrackEvent("long", {{std::string(45, 'k'), accents}});

    // With an up. key present, the other field is dropped, the prefix is removed and the value
    // becomes text; without one, the fields pass unchanged.
    EXPECT_EQ(GetLastFields("marked"), Json({{"level", "3"}}));
    EXPECT_EQ(GetLastFields("plain"), Json({{"score", 1.5}}));
    EXPECT_THAT(FindRecords("analytics", "kind", "progression"), IsEmpty());
    EXPECT_EQ(FindRecords("analytics", "placement", "cold").at(0)["adType"], 0);
    // The limit counts characters, not bytes: the opening quote and 99 accented letters of two
    // bytes each make 100, so the closing quote is cut off. The key shrinks from 45 to 40.
    EXPECT_EQ(FindRecords("app_events", "event", "long").at(0)["parameters"][std::string(40, 'k')],
              "\"" + accents.substr(0, 99 * 2));
}

TEST_F(AnalyticsTest, AnImpressionIsSentAndAnnouncedUnlessAnExtraClashes) {
    Start();
    std::vector<bool> wasRewarded;
    Hub().OnImpressionTracked.Subscribe(&Hub(),
                                        [&](const ImpressionData& data) { wasRewarded.push_back(data.IsRewarded()); });

    Hub().OnMediationImpressionTracked(0.0012, "net", "unit", "REWARDED", "theirs", "ours", {{"x", 1}});
    // The impression already has a revenue field, so this extra throws before anything is sent or
    // announced, and the last recorded impression is still the first one.
    EXPECT_THROW(Hub().OnHalyxImpressionTracked(1, "net", "unit", "theirs", "ours", {{"revenue", 2}}),
                 std::invalid_argument);

    EXPECT_THAT(wasRewarded, ElementsAre(true));
    EXPECT_EQ(GetLastFields("custom_ad_impression"), Json({{"ad_type", "\"REWARDED\""},
                                                           {"revenue", "0.0012"},
                                                           {"networkName", "\"net\""},
                                                           {"placement", "\"ours\""},
                                                           {"x", "1"}}));
}

TEST_F(AnalyticsTest, ADeepLinkIsParsedAndReportedAsItCameAndABrokenOneChangesNothing) {
    Start();
    const auto links = Gateway().Services.DeepLink;
    EXPECT_EQ(links->ActiveDeepLinkURL, "[none]");
    int calls = 0;
    links->DeepLinkAction = {links, [&] { ++calls; }};

    const std::string link = "Ringshot://Open?a=1&b=x%20y+z&&c&d=1=2&A=7#e=5";
    for (const std::string& each : {link, std::string{"no link"}, std::string{"/a/b?c=d:e"}, std::string{}})
        Application::Get().OnLinkOpened.Raise(each);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(links->ActiveDeepLinkURL, "ringshot://open/?a=1&b=x%20y+z&&c&d=1=2&A=7#e=5");
    // The empty pair, c and d=1=2 lack exactly one equals sign and are skipped. A does not replace
    // a, the fragment is ignored, and %20 is decoded while + stays.
    EXPECT_EQ(ToJson(links->ActiveDeepLinkData->Params), Json({{"a", "1"}, {"b", "x y+z"}}));
    EXPECT_EQ(GetLastFields("deep_link_activate")["dl_url"], Json(link).dump());
}

TEST_F(AnalyticsTest, FrameRatesCountFramesNotYetSeenAsZero) {
    Start();
    Step(600);
    Get<Optimization::IOptimizationServiceProvider>()->SendFPSEvents();
    EXPECT_EQ(GetLastFields("sdk_fps_event")["lowest_fps"], "60");

    Optimization::FPSCalculator rates;
    // The 600 updates give the figures of 300 readings of 30 and 300 of zero: average 15, lowest
    // 0, and median 30, the upper of the two middle values.
    for (int frame = 0; frame < 300; ++frame) {
        rates.Update(1 / 30.0f);
        rates.Update(0);
    }
    EXPECT_THAT((std::array{rates.GetAverageFPS(), rates.GetLowestFPS(), rates.GetHighestFPS(), rates.GetMedianFPS()}),
                ElementsAre(15, 0, 30, 30));
}

TEST_F(AnalyticsTest, AShortWindowOfFrameRatesForgetsOlderFrames) {
    Optimization::FPSCalculator rates{60};
    for (int frame = 0; frame < 60; ++frame)
        rates.Update(1 / 30.0f);
    for (int frame = 0; frame < 60; ++frame)
        rates.Update(1 / 60.0f);
    EXPECT_THAT((std::array{rates.GetAverageFPS(), rates.GetLowestFPS(), rates.GetMedianFPS()}),
                ElementsAre(60, 60, 60));
}

} // namespace
} // namespace Testing
