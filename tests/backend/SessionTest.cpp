/*
 * Exercises the session itself, below the login service: signatures, URLs, rate limits, server
 * time, tokens and linked networks. The fixture gives each of its tests a new session, and most
 * tests register a player first, because refreshing, searching and linking build on that. Answers
 * are edited or replaced on the backend's side, and outcomes are read as error codes through
 * FailureOf or as counts of requests. Several tests rely on tasks that are started without being
 * awaited, so that they overlap.
 */
#include "backend/HalyxException.h"
#include "backend/library/core/Security.h"
#include "backend/library/net/HttpRateLimiterAddon.h"
#include "backend/session/adapters/SessionAdapterFactory.h"
#include "engine/net/codecs/Base64.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Application.h"
#include "support/BackendServicesTest.h"

namespace {

using namespace Halyx;
using namespace VornGames::Framework;
using namespace VornHalyx;
using enum Session::ErrorCode;
using testing::HasSubstr;
using testing::Not;

class SessionTest : public Testing::BackendServicesTest {
protected:
    Owned<ISessionAdapter> NewSession() const {
        return Get<SessionAdapterFactory>()->Create(*Get<VornFrameworkSettings>());
    }

    // Returns nullopt on success and drops the task's value. Only a HalyxException of the given
    // Code is caught, and any other exception escapes and fails the test, so callers that expect a
    // player error have to name Player::ErrorCode. Code stands first so that it can be given while
    // T is deduced.
    template <class Code = Session::ErrorCode, class T>
    std::optional<Code> FailureOf(const Task<T>& task) {
        try {
            Await(task);
            return std::nullopt;
        } catch (const HalyxException<Code>& error) {
            return error.ErrorCode;
        }
    }

    // Alters one genuine answer instead of replacing it, so the edit alone explains the outcome.
    // It is used up by the next request under /sessions/ and has to be set again for each attempt.
    void EditNextAnswer(const std::function<void(Json&)>& edit) {
        // The inner lambda holds its own copy of edit, because it runs after this method has
        // returned and the caller's temporary is gone.
        backend.Force({.path = "/sessions/", .times = 1, .edit = [edit](auto& response) {
                           Json json = Json::parse(response.body);
                           edit(json);
                           response.body = json.dump();
                       }});
    }

    Task<std::string> Query() const { return session->FindPlayerAsync(dummy); }

    // Owned by the fixture, so a test can reset it early or put a new session in its place.
    Owned<ISessionAdapter> session = NewSession();
    // The id is also a marker that the logging test searches for in everything written.
    const NetworkCredentials dummy{NetworkProvider::ProviderDummy, {{"id", "hunter2"}}};
};

/// A service of the library that sends one request publicly and one as its player.
class Probe : public AsyncService {
public:
    explicit Probe(Ref<Session> session) : AsyncService(std::move(session)) {}

    void SendBoth() {
        const auto ignore = [](const HttpResponse&) {};
        const auto none = [](const std::string&) {};
        // Without a session argument the request goes out without a token; the overload below adds
        // the player's. The last part of the path tells the two apart in the backend's record.
        HttpGet(NewRequest("probe", "1", "public").Build(), ignore, none);
        HttpGet(GetSession(), NewRequest("probe", "1", "player").Build(), ignore, none);
    }
};

TEST(Security, SignsAsOpensslDoesWithAShortSecretPadded) {
    // A fixed expected value: comparing only GetSignature with IsValidSignature would miss a
    // mistake that both share.
    const std::string signature = "-Yl0SJzcdmJ4ZIwoFNLdVEpwZUB6EvbHaKOpKkKzuiE";
    EXPECT_EQ(Security::GetSignature("0123456789", "1893456000"), signature);
    EXPECT_TRUE(Security::IsValidSignature(signature, "0123456789", "1893456000"));
    EXPECT_FALSE(Security::IsValidSignature(signature, "0123456789", "1893456001"));
    // Text that cannot be decoded has to give false and not an exception.
    EXPECT_FALSE(Security::IsValidSignature("not base64!", "0123456789", "1893456000"));
}

TEST_F(SessionTest, BuildsUrls) {
    const IdentitySessionParameters parameters{"https://a.invalid", "my app"};
    // The space in the app's name is escaped, while the slash inside x/y stays a separator.
    EXPECT_EQ(HalyxRequest::Builder(parameters, "s", "1", "x/y").Build().Uri,
              "https://a.invalid/s/1/apps/my%20app/x/y");
    // WithoutApp drops the apps part of the path. The ampersand inside the value becomes %26, or
    // it would begin another parameter.
    EXPECT_EQ(HalyxRequest::Builder(parameters, "s", "1", "x").WithoutApp().AddQueryParam("k", "a &b").Build().Uri,
              "https://a.invalid/s/1/x?k=a%20%26b");
    // An empty path is refused by the constructor already, before Build is called.
    EXPECT_THROW(HalyxRequest::Builder(parameters, "s", "1", ""), std::invalid_argument);
}

TEST_F(SessionTest, ServerErrorsBlockAUrlForTwiceAsLongEachTime) {
    auto& limiter = System<HttpRateLimiterAddon>();
    const HttpRequest request{.Uri = "a"};
    // In each round the URL is still blocked one second before the listed time and free at it. The
    // second 64 shows the upper limit. A request that passes does not reset the doubling, or the
    // second round would already be free after 1 second.
    for (const int seconds : {1, 2, 4, 8, 16, 32, 64, 64}) {
        limiter.ProcessResponse(request, {503});
        Clock::Advance(seconds - 1);
        EXPECT_THROW(limiter.ProcessRequest(request), HttpRateLimiterException) << seconds;
        // The block is kept per URL, so another one passes meanwhile.
        EXPECT_NO_THROW(limiter.ProcessRequest({.Uri = "b"}));
        Clock::Advance(1);
        EXPECT_NO_THROW(limiter.ProcessRequest(request)) << seconds;
    }
    limiter.ProcessResponse(request, {503});
    // A 404 lifts the block that the 503 has just set, without any wait.
    limiter.ProcessResponse(request, {404});
    EXPECT_NO_THROW(limiter.ProcessRequest(request));
}

TEST_F(SessionTest, ServerTimeNeedsItsSignatureAndThenRuns) {
    // Sets the server's clock apart from the local one, so that the two times cannot be mistaken
    // for each other below.
    backend.MoveClock(5000);
    // The time no longer fits its signature. The registration still succeeds, but the time is not
    // taken over and stays 0.
    EditNextAnswer([](Json& json) { json["timeSeconds"] = 4'000'000'000; });
    Await(session->RegisterPlayerAsync());
    EXPECT_EQ(Session::GetTime(), 0);

    // The refresh brings a time with its own signature. Advancing the clock by 100 then shows that
    // the time taken over runs on between answers.
    Await(session->UpdateAccessTokenAsync());
    Clock::Advance(100);
    EXPECT_NEAR(Session::GetTime(), Clock::GetUnixTime() + 5000, 1);
}

TEST_F(SessionTest, FailuresKnownAtOnceStillComeLaterAndLeaveItUsable) {
    // A restore with nothing stored and a second registration are refused without a request, yet
    // their tasks must not be done when the caller receives them. The single request counted
    // belongs to the first registration, which the refusals leave undisturbed.
    const Task<> nothingStored = session->RestoreAsync();
    const Task<> first = session->RegisterPlayerAsync();
    const Task<> second = session->RegisterPlayerAsync();
    EXPECT_FALSE(nothingStored.IsDone() || second.IsDone());
    EXPECT_EQ(FailureOf(nothingStored), ErrorOtherReason);
    EXPECT_EQ(FailureOf(second), ErrorSessionAlreadyInitialized);
    EXPECT_EQ(FailureOf(first), std::nullopt);
    EXPECT_EQ(CountRequests(""), 1u);
}

TEST_F(SessionTest, AnAnswerWithoutATokenOrWithAnUnsafePlayerIdChangesNothing) {
    // The player's id becomes the name of a folder under users. These values would name that
    // folder itself, lead out of it or reach into a folder below.
    for (const char* id : {"", "..", "../../x", "/etc", "a/b"}) {
        EditNextAnswer([id](Json& json) { json["player"]["id"] = id; });
        EXPECT_EQ(FailureOf(session->RegisterPlayerAsync()), ErrorOtherReason) << id;
    }
    EditNextAnswer([](Json& json) { json.erase("accessToken"); });
    EXPECT_EQ(FailureOf(session->RegisterPlayerAsync()), ErrorOtherReason);
    // The time in those answers was not edited, so a 0 here shows that a refused answer is dropped
    // as a whole.
    EXPECT_FALSE(Session::HasRestorableSession());
    EXPECT_EQ(Session::GetTime(), 0);
}

TEST_F(SessionTest, TheSignedEnvironmentNamesTheBuild) {
    Application::Get().BuildId = "4c0e2d1a-build";
    // Replaces the fixture's session, which was created before BuildId was set.
    session = NewSession();
    Await(session->RegisterPlayerAsync());
    const Json body = Json::parse(backend.GetRequests("/sessions/register").back().body);
    const Json environment = Json::parse(Base64::Decode(body["env"].get<std::string>()));
    EXPECT_EQ(environment["app"]["buildId"], "4c0e2d1a-build");
}

TEST_F(SessionTest, ThePublicFormsSendNoToken) {
    Await(session->RegisterPlayerAsync());
    const Owned<Probe> probe = Make<Probe>(session->GetAdaptee());
    probe->SendBoth();
    Step(2);
    EXPECT_EQ(backend.GetRequests("/probe/1/apps/").size(), 2u);
    EXPECT_EQ(backend.GetRequests("/public").at(0).GetHeader("qelmo-access-token"), "");
    EXPECT_EQ(backend.GetRequests("/player").at(0).GetHeader("qelmo-access-token"), session->GetAccessTokenString());
}

TEST_F(SessionTest, RequestsShareOneRefreshAndAreSentAgainOnlyOnce) {
    Await(session->RegisterPlayerAsync());
    backend.MoveClock(7200); // the server alone knows that the token has expired
    // Four checks come from two queries: each is refused once, both wait for the same refresh, and
    // each is sent again.
    Await(WhenAll(std::vector{Query(), Query()}));
    EXPECT_EQ(CountRequests("/refresh"), 1u);
    EXPECT_EQ(CountRequests("/check"), 4u);

    backend.ClearRequests();
    Clock::Advance(7200); // now the client knows too
    // One refresh and one check. The client renews the token first, so no refused attempt is
    // counted.
    Await(Query());
    EXPECT_EQ(CountRequests(""), 2u);

    backend.ClearRequests();
    // This fault does not run out. The query is refused, sent again after a refresh and refused
    // once more, and then it ends with an error instead of looping.
    backend.Force({.path = "/check", .status = 401});
    EXPECT_EQ(FailureOf(Query()), ErrorNotAvailable);
    EXPECT_EQ(CountRequests("/check"), 2u);

    // The checks are still refused, so this query asks for a refresh, which is dropped. A lost
    // connection says nothing about the token, which stays valid, whereas the 410 below makes it
    // expire.
    backend.Force({.path = "/refresh", .times = 1, .drop = true});
    EXPECT_EQ(FailureOf(Query()), ErrorNetworkFailure);
    EXPECT_FALSE(session->GetAccessToken().IsExpired());
    backend.Force({.path = "/refresh", .times = 1, .status = 410});
    EXPECT_EQ(FailureOf(session->UpdateAccessTokenAsync()), ErrorPlayerDeleted);
    EXPECT_TRUE(session->GetAccessToken().IsExpired());
}

TEST_F(SessionTest, DisposalEndsWhatIsUnderWay) {
    Await(session->RegisterPlayerAsync());
    const auto query = Query();
    const auto refresh = session->UpdateAccessTokenAsync();
    // Both tasks are open here. The refresh ends with an error code, the query ends as cancelled,
    // and the one request counted is the registration.
    session.Reset();
    EXPECT_EQ(FailureOf(refresh), ErrorOtherReason);
    Step();
    EXPECT_TRUE(query.IsCancelled());
    EXPECT_EQ(CountRequests(""), 1u);
}

TEST_F(SessionTest, ALinkedNetworkLeadsBackToItsPlayer) {
    Await(session->RegisterPlayerAsync());
    // AddNetwork reports through callbacks; CallAsync supplies them and gives back a task that can
    // be awaited.
    const auto link = [&](const Owned<ISessionAdapter>& who) {
        return CallAsync([&](auto... callbacks) { who->GetCurrentPlayer()->AddNetwork(dummy, false, callbacks...); });
    };
    Await(link(session));
    Await(CallAsync([&](auto... callbacks) {
        // The first map is public, and the stranger reads the name from it. The second is private
        // and turns up again after a login as the same player.
        session->GetCurrentPlayer()->SetData({{{"name", "Ada"}}, {{"pin", 1}}}, callbacks...);
    }));
    EXPECT_EQ(FailureOf<Player::ErrorCode>(link(session)), Player::ErrorCode::ErrorDuplicateNetwork);

    const auto stranger = NewSession();
    Await(stranger->RegisterPlayerAsync());
    // Linking twice is a duplicate for the same player, but a conflict when the network already
    // belongs to another.
    EXPECT_EQ(FailureOf<Player::ErrorCode>(link(stranger)), Player::ErrorCode::ErrorConflict);
    const std::string id = session->GetAccountId();
    EXPECT_EQ(Await(stranger->FindPlayerAsync(dummy)), id);
    EXPECT_EQ(Await(stranger->FindPlayersAsync(Session::IdType::PlayerId, {id, "nobody"})).at(id).PublicData["name"],
              "Ada");

    const auto elsewhere = NewSession();
    Await(elsewhere->LoginAsync(dummy));
    EXPECT_EQ(elsewhere->GetCurrentPlayer()->GetData().Private["pin"], 1);
}

TEST_F(SessionTest, AnAttachedSessionAsksForItsTokens) {
    int asked = 0;
    // Without a callback the session does not take tokens from outside, which is a logic_error.
    // Once it does, unusable content is an invalid_argument and the pending update goes on waiting
    // for a better answer.
    EXPECT_THROW(session->Attach("{}"), std::logic_error);
    session->SetAttachRequestedCallback({Owner::Process(), [&] { ++asked; }});
    const auto update = session->UpdateAccessTokenAsync();
    EXPECT_THROW(session->Attach("{}"), std::invalid_argument);
    session->Attach(R"({"accessToken": "t", "accessTokenExpiresIn": 60, "player": {"id": "p"}})");
    EXPECT_EQ(Await(update).Token, "t");
    EXPECT_EQ(session->GetAccountId(), "p");
    EXPECT_EQ(asked, 1);
}

TEST_F(SessionTest, NoTokenIsLoggedOrStoredInTheClear) {
    // Turns on logging of headers too, where the access token travels.
    System<HalyxSettings>().DefaultHttpClientSettings = {.Log = true, .LogHeaders = true};
    Await(session->RegisterPlayerAsync());
    Await(session->UpdateAccessTokenAsync());
    Await(Query());
    const std::string written = testing::PrintToString(fmt::format("{}", fmt::join(TakeInfos(), "\n"))) +
                                System<Preferences>().GetString("HalyxRegistry");
    // Guards against passing on an empty log: the third response belongs to the query, after the
    // registration and the refresh.
    EXPECT_THAT(written, HasSubstr("Response (ID: 3) Status: 200"));
    for (const std::string& secret : {session->GetAccessTokenString(), session->GetRefreshToken(),
                                      backend.GetClientSecret(), std::string("hunter2")})
        EXPECT_THAT(written, Not(HasSubstr(secret)));
}

} // namespace
