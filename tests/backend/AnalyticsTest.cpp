#include "backend/analytics/HalyxAnalyticsService.h"
#include "engine/net/codecs/Gzip.h"
#include "engine/platform/storage/Files.h"
#include "engine/runtime/Application.h"
#include "support/BackendServicesTest.h"

namespace {

using namespace VornGames::Framework;
using namespace VornHalyx;

class AnalyticsTest : public Testing::BackendServicesTest {
protected:
    Ref<HalyxAnalyticsService> Service() const { return Get<HalyxAnalyticsService>(); }

    void StartUp() {
        LogIn();
        Start<HalyxAnalyticsService>();
    }
};

TEST_F(AnalyticsTest, EventsArriveOnceEachWithTheUsersProperties) {
    // Tracked before the start, so it never arrives, although properties set at the same stage do
    // reach later events.
    Service()->TrackEvent("too_early");
    Service()->SetUserProperty("level", 5, false);
    Service()->SetUserProperty("level", 6, false);
    Service()->SetUserProperties({{"idfa", "x"}}, false);
    StartUp();
    Service()->TrackEvent("match_end", {{"result", "win"}});
    // The first upload fails and the second is slow. The event must still arrive once, and the one
    // logged meanwhile goes out in a third request.
    backend.Force({.path = "/hoarder", .times = 1, .status = 503});
    backend.Force({.path = "/hoarder", .times = 1, .delay = 2});
    RunFor(21);
    Halyx::Analytics::LogStatic("during_the_upload");
    RunFor(130);

    ASSERT_EQ(backend.GetEvents("match_end").size(), 1u);
    // Compares the whole object, so it also proves that idfa is not sent along.
    EXPECT_EQ(backend.GetEvents("match_end")[0]["parameters"].dump(), R"({"result":"win","up.level":5})");
    EXPECT_EQ(backend.GetEvents("during_the_upload").size(), 1u);
    EXPECT_TRUE(backend.GetEvents("too_early").empty());
    EXPECT_EQ(CountRequests("/hoarder"), 3u);
}

TEST_F(AnalyticsTest, WhatIsUnsentSurvivesRestartsAndAQuit) {
    for (int restart = 0; restart < 5; ++restart) {
        DisposeServices();
        StartUp();
        Service()->TrackEvent("swing");
    }
    // Read before the relaunch, while the session that owns the token still exists.
    const std::string token = GetSession()->GetAccessTokenString();
    Relaunch();
    // The last argument limits the unpacked size to 1,048,576 bytes. The kept events must not
    // contain the access token.
    const std::string stored = Gzip::Decompress(Files::Read(GetDataFolder() / "Halyx/analytics.bin").value(), 1 << 20);
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr(token)));

    StartUp();
    Application::Get().SetFocused(false);
    Clock::Advance(601);
    Application::Get().SetFocused(true);
    RunFor(11);
    EXPECT_EQ(backend.GetEvents("swing").size(), 5u);
    EXPECT_EQ(backend.GetEvents("App Goes Background").size(), 1u);
    // Six starts and a return after 601 seconds in the background make only two sessions, so a
    // restart does not by itself begin one.
    EXPECT_EQ(backend.GetEvents("session_started").size(), 2u);
}

TEST_F(AnalyticsTest, ProfileFieldsReachTheConfigurationRequestWithTheirNewestValues) {
    Service()->SetUserProperty("level", 1, false);
    StartUp();
    Service()->SetUserProperties({{"level", 2}, {"tour", 1}}, false);
    DisposeServices();
    StartUp();

    Relaunch();
    LogIn();
    // Set after the relaunch but before the start: tour becomes 3, while level 2 has to come from
    // what the earlier run stored.
    Service()->SetUserProperties({{"tour", 3}}, false);
    Start<HalyxAnalyticsService>();
    Start<IAppConfigurationInitializer>();
    EXPECT_EQ(backend.GetRequests("/config").at(0).body, R"({"request":{"variables":{"app":{"level":2,"tour":3}}}})");
}

// Tracks 300 events of 10,000 characters each, about 3 million in all. Some 208 arrive, so about
// 92 are given up, and the last arrival is number 299, the newest.
TEST_F(AnalyticsTest, ALongTimeOfflineCostsOnlyTheOldestEvents) {
    StartUp();
    for (int number = 0; number < 300; ++number)
        Service()->TrackEvent("big", {{"number", number}, {"text", std::string(10'000, 'x')}});
    RunFor(300);
    const auto arrived = backend.GetEvents("big");
    EXPECT_NEAR(arrived.size(), 208, 3);
    EXPECT_EQ(arrived.back()["parameters"]["number"], 299);
}

} // namespace
