/*
 * Runs the local backend beside the test and talks to it over HTTP. The fixture starts it on a
 * folder below the test's data folder and registers a player; from then on `Send` carries the
 * access token of the session that was opened last, so `Register` and `Refresh` change who later
 * requests speak for. `MoveClock` brings on expiry, recurrence and erasure, and `EditContent`
 * changes what is served while the backend runs.
 */
#include "standins/backend/LocalBackend.h"

#include "engine/net/Web.h"
#include "engine/net/codecs/Gzip.h"
#include "engine/platform/storage/Files.h"
#include "support/EngineTest.h"

namespace {

using namespace Standins::Backend;

constexpr double Day = 86400;
// {"app":{"appId":"game"}}, signed by openssl with the secret "short" padded to 32 characters.
const Json SignedBody{{"env", "eyJhcHAiOnsiYXBwSWQiOiJnYW1lIn19"},
                      {"signature", "sengJUYcpC-b-Yjhn3KwqW--REWOMUyVzlK5XkvyezY"}};

class LocalBackendTest : public Testing::EngineTest {
protected:
    struct Answer {
        int status;
        Json json;
    };

    LocalBackendTest() {
        Start();
        Register();
    }

    // The old backend is gone before the new one opens the same folder, so what survives was on
    // disk. The fixture keeps its tokens and player id, like a client that outlives its server.
    void Start() {
        backend.reset();
        backend.emplace(LocalBackend::Options{folder, "short"}, Content::LoadInstalled());
    }

    Answer Send(const std::string& method, const std::string& path, std::string body = {}, WebHeaders headers = {}) {
        headers.emplace_back("Qelmo-Access-Token", token);
        const WebResponse response = Await(Web::Send({method, backend->GetUrl() + path, headers, std::move(body)}));
        // A body that is not JSON gives a discarded value instead of an exception, so a test can
        // still look at the status.
        return {response.status, Json::parse(response.body, nullptr, false)};
    }

    Answer OpenSession(const std::string& how, const Json& extra = Json::object()) {
        Json body = SignedBody;
        // `update` overwrites equal keys, so an extra `signature` replaces the valid one.
        body.update(extra);
        Answer answer = Send("POST", "/session/1/apps/game/sessions/" + how, body.dump());
        // A refused request leaves the session as it was, so a test can try a bad one and carry
        // on.
        if (answer.status == 200) {
            token = answer.json["accessToken"];
            refreshToken = answer.json["refreshToken"];
            player = answer.json["player"]["id"];
        }
        return answer;
    }

    void Register() { OpenSession("register"); }
    int Refresh() { return OpenSession("refresh", {{"refreshToken", refreshToken}}).status; }
    Answer GetConsents() { return Send("GET", "/consent/1/apps/game/player/consents"); }
    // Uses the current player: a path meant for an earlier one has to be built before `Register`
    // is called again.
    std::string PlayerPath(const std::string& service) const { return service + "/apps/game/players/" + player; }

    std::filesystem::path folder = GetDataFolder() / "backend";
    std::optional<LocalBackend> backend;
    std::string token;
    std::string refreshToken;
    std::string player;
};

TEST_F(LocalBackendTest, ChecksSignaturesTokensAndWhoseTheyAre) {
    EXPECT_EQ(OpenSession("register", {{"signature", "forged"}}).status, 403);
    // The signature is valid, but the signed payload names the app `game` and the path another
    // one.
    EXPECT_EQ(Send("POST", "/session/1/apps/other/sessions/register", SignedBody.dump()).status, 400);
    EXPECT_EQ(OpenSession("refresh", {{"refreshToken", token}}).status, 404);

    const std::string firstPlayersEvents = PlayerPath("/eventcalendar/1") + "/events";
    EXPECT_EQ(Send("POST", firstPlayersEvents).status, 200);
    Register();
    EXPECT_EQ(Send("POST", firstPlayersEvents).status, 403);

    // 400 days outlast the access token but not the refresh token, which still brings a new
    // session.
    backend->MoveClock(400 * Day);
    EXPECT_EQ(GetConsents().status, 401);
    EXPECT_EQ(Refresh(), 200);
    EXPECT_EQ(GetConsents().status, 200);
}

TEST_F(LocalBackendTest, KeepsPlayersAndAnswersAcrossARestart) {
    const std::string first = player;
    Send("POST", PlayerPath("/consent/2") + "/consents", R"({"id": "tos", "version": "1", "answer": "YES"})");
    Start();
    EXPECT_EQ(GetConsents().json["consents"][0]["answer"], "YES");
    ASSERT_EQ(Refresh(), 200);
    EXPECT_EQ(player, first);

    // The answer was given to version 1; once the content says 2, it is reported as obsolete and
    // not as missing.
    backend->EditContent([](Content& content) { content.consents[0]["version"] = "2"; });
    const Json terms = GetConsents().json["consents"][0];
    EXPECT_EQ(terms["answer"], "OBSOLETE");
    EXPECT_EQ(Await(Web::Send({.url = terms["consent"]["sections"][3]["url"]})).status, 200);
}

TEST_F(LocalBackendTest, MakesAPrivateSecretAndSurvivesADamagedDatabase) {
    backend.reset();
    Files::WriteAtomically(folder / "backend.sqlite", std::string(5000, 'x'));
    // No secret is passed, so the backend makes one and keeps it in the folder. This temporary is
    // gone at the end of the statement, and the next one has to read the same secret back.
    const std::string secret = LocalBackend({folder}, {}).GetClientSecret();
    EXPECT_EQ(TakeWarnings().size(), 1u);
    EXPECT_EQ(LocalBackend({folder}, {}).GetClientSecret(), secret);
    EXPECT_EQ(std::filesystem::status(LocalBackend::GetSecretPath(folder)).permissions(), std::filesystem::perms{0600});
}

TEST_F(LocalBackendTest, AnswersMalformedRequestsWithAClientError) {
    const std::string hoarder = "/hoarder/2/apps/game/events/player";
    // Seven paths times four bodies: nothing at all, an array instead of an object, 100,000 nested
    // brackets that could exhaust a recursive parser, and an object whose fields have the wrong
    // types for the services that read them.
    for (const std::string& path :
         {hoarder, std::string("/session/1/apps/game/sessions/login"), std::string("/storage/1.0/states/query"),
          std::string("/apdrive/2/apps/game/assets"), std::string("/push2/1/apps/game/devices/register"),
          PlayerPath("/consent/2") + "/consents", PlayerPath("/playercomm/1") + "/messages/query"})
        for (
            const std::string& body :
            {std::string(), std::string("[1]"), std::string(100'000, '['),
             std::string(
                 R"({"batches": 1, "env": 1, "keys": [1], "accountIds": [1], "names": [1], "id": 1, "queryFeedMessages": 1})")})
            EXPECT_EQ(Send("POST", path, body).status, 400) << path << " " << body.substr(0, 20);

    EXPECT_EQ(Send("POST", hoarder, std::string(2 << 20, ' ')).status, 413);
    // Five MiB of spaces shrink to a few kilobytes and so pass the limit on the body as sent. JSON
    // may end in spaces, so the 400 is about the unpacked size and not the syntax.
    const std::string bomb = Gzip::Compress(R"({"batches": []})" + std::string(5 << 20, ' '));
    EXPECT_EQ(Send("POST", hoarder, bomb, {{"Content-Encoding", "gzip"}}).status, 400);
    EXPECT_EQ(Send("GET", "/files/..%2F..%2FCMakeCache.txt").status, 404);
    EXPECT_EQ(Send("GET", "/" + std::string(8000, 'a')).status, 404);
}

TEST_F(LocalBackendTest, CalendarEntriesRecurWithFreshIds) {
    const std::int64_t start = Clock::GetUnixTime() + 100;
    backend->EditContent([&](Content& content) {
        // Starts in 100 seconds, runs for 200 and recurs every 1000, taking its configs in turn:
        // run 1 is red at offset 0, run 2 blue at 1000, run 3 red at 2000.
        content.calendarEntries = {{"live", "cup", "Cup", "t", 1, start, 200, 1000, {"red", "blue"}}};
    });
    const auto list = [&] {
        std::string text;
        const Json events = Send("POST", PlayerPath("/eventcalendar/1") + "/events").json["events"];
        for (const Json& event : events)
            text += fmt::format("{} {} {};", event.value("id", ""), event.value("config", ""),
                                event.value("startDateSec", 0) - start);
        return text;
    };
    EXPECT_EQ(list(), "cup_1 red 0;");
    // The backend now stands at offset 200, the end of run 1, which is still listed there. Run 2
    // is 800 seconds ahead and listed too, while at 1100 ahead it was not.
    backend->MoveClock(300);
    EXPECT_EQ(list(), "cup_1 red 0;cup_2 blue 1000;") << "its last second";
    backend->MoveClock(1);
    EXPECT_EQ(list(), "cup_2 blue 1000;");
    // The moves add up, from offset -100 to 2101: run 3 lasts until 2200, and run 4 is 899 seconds
    // away.
    backend->MoveClock(1900);
    EXPECT_EQ(list(), "cup_3 red 2000;cup_4 blue 3000;");
    EXPECT_EQ(Send("POST", PlayerPath("/eventcalendar/1") + "/events?defaultCalendarId=none").status, 404);
}

TEST_F(LocalBackendTest, TheShippedDailyOffersRunEveryDayWithFreshIdsAndOffers) {
    const auto listDailyOffers = [&] {
        std::vector<Json> events;
        const Answer answer = Send("POST", PlayerPath("/eventcalendar/1") + "/events");
        for (const Json& event : answer.json.at("events"))
            if (event["templateId"] == "daily_offers")
                events.push_back(event);
        return events;
    };
    const std::int64_t now = Clock::GetUnixTime();
    const std::vector<Json> today = listDailyOffers();
    ASSERT_EQ(today.size(), 2u) << "today's, and tomorrow's";
    EXPECT_LE(today[0]["startDateSec"].get<std::int64_t>(), now);
    EXPECT_GT(today[0]["endDateSec"].get<std::int64_t>(), now);
    EXPECT_EQ(today[1]["startDateSec"], today[0]["endDateSec"]);
    EXPECT_NE(today[0]["id"], today[1]["id"]);
    EXPECT_NE(today[0]["config"], today[1]["config"]);

    backend->MoveClock(86'400);
    ASSERT_EQ(Refresh(), 200) << "the access token has expired";
    const std::vector<Json> tomorrow = listDailyOffers();
    ASSERT_FALSE(tomorrow.empty());
    // The whole entry is equal, id and config included, so an offer announced a day ahead does not
    // change when its day comes.
    EXPECT_EQ(tomorrow[0], today[1]);
}

TEST_F(LocalBackendTest, StorageRefusesAStaleWriteUnlessForced) {
    const auto write = [&](const std::string& rest) {
        return Send("POST", "/storage/1.0/state", "key=k&encoding=SDKv1&" + rest);
    };
    const std::string hash = write("value=1&hash=").json["hash"];
    EXPECT_EQ(write("value=2&hash=" + hash).status, 200);
    // The write of 2 changed the stored hash, so the one from the first write is stale now.
    EXPECT_EQ(write("value=3&hash=" + hash).status, 409);
    EXPECT_EQ(write("value=a%26b&force=true").status, 200);
    EXPECT_EQ(Send("GET", "/storage/1.0/state?key=k").json["value"], "a&b");
    // State belongs to a player, so the new one finds nothing under the same key.
    Register();
    EXPECT_EQ(Send("GET", "/storage/1.0/state?key=k").status, 404);
}

TEST_F(LocalBackendTest, KeepsOnlyTheNewestAnalytics) {
    Json events;
    // Ten more than are kept: 0 to 9 fall out, and 5009, the last, stays.
    for (int i = 0; i < 5010; ++i)
        events.push_back({{"type", std::to_string(i)}});
    const Json body{{"batches", Json::array({{{"events", events}}})}};
    Send("POST", "/hoarder/2/apps/game/events/player", Gzip::Compress(body.dump()), {{"Content-Encoding", "gzip"}});
    EXPECT_EQ(backend->GetEvents().size(), 5000u);
    EXPECT_EQ(backend->GetEvents("5009").size(), 1u);
}

TEST_F(LocalBackendTest, TheInboxRemembersReadsAndPaysARewardOnce) {
    backend->EditContent([](Content& content) {
        // The slash in the id has to travel as `%2F`, or it would split the path into another
        // segment.
        content.directMessages = Json::parse(R"([{"id": "a/b", "contentElements": [{"type": "reward"}]}])");
    });
    const std::string inbox = PlayerPath("/playercomm/1");
    const auto query = [&] {
        return Send("POST", inbox + "/messages/query", R"({"queryFeedMessages": [{"name": "News"}]})").json;
    };
    EXPECT_EQ(query()["directMessages"][0]["contentElements"][0]["claimable"], true);
    EXPECT_EQ(Send("PUT", inbox + "/messages/a%2Fb/claim").status, 204);
    EXPECT_EQ(Send("PUT", inbox + "/messages/a%2Fb/claim").status, 409);
    EXPECT_EQ(Send("PUT", inbox + "/messages/none/mark").status, 404);
    Send("PUT", inbox + "/feeds/news/messages/launch/read");
    Send("PUT", inbox + "/feeds/news/messages/launch/mark");
    // The feed is found although the query says `News` and the paths say `news`.
    EXPECT_EQ(query()["feedMessageQueryResults"][0]["state"].dump(), R"({"position":1,"readMessageIds":["launch"]})");
}

TEST_F(LocalBackendTest, AnErasureCanBeCancelledUntilItBeginsAndThenTakesEverything) {
    const std::string erasure = "/erasure/1/apps/game/player";
    Send("POST", "/push2/1/apps/game/devices/register", R"({"messageToken": "t", "type": "FCM"})");
    EXPECT_EQ(Send("PUT", erasure + "/erase").json["state"], "SCHEDULED");
    EXPECT_EQ(Send("PUT", erasure + "/cancel").status, 204);
    EXPECT_EQ(Send("GET", erasure).status, 404);

    Send("PUT", erasure + "/erase");
    // One second past the 14 days in which the erasure can be cancelled. The access token has
    // expired by then, hence the refresh.
    backend->MoveClock(14 * Day + 1);
    Refresh();
    EXPECT_EQ(Send("PUT", erasure + "/cancel").json["message"], "Erasure can not be cancelled");
    // The data outlives the time for cancelling by a day; after that it is gone, and a refresh
    // answers 410.
    EXPECT_EQ(backend->RunSql("SELECT * FROM devices").size(), 1u);
    backend->MoveClock(Day);
    EXPECT_EQ(Refresh(), 410);
    EXPECT_TRUE(backend->RunSql("SELECT * FROM devices").empty());
}

} // namespace
