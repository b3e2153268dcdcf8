/*
 * Checks when the login service registers, restores, keeps or replaces a player, by playing faults
 * from a scripted backend and moving time on. Faults are queued with backend.Force, and the
 * outcome is read from the service's state and from the requests that the backend counted. LogIn
 * can return with the login unfinished, and AwaitLogin then gives the service's own retries time
 * to succeed. Relaunch and DisposeServices separate what is stored from what lives in memory.
 */
#include "HostileAnswers.h"
#include "backend/HalyxException.h"
#include "backend/session/HalyxSessionService.h"
#include "backend/session/LocalUser.h"
#include "engine/platform/storage/Files.h"
#include "support/BackendServicesTest.h"

namespace {

using namespace VornGames::Framework;
using namespace VornHalyx;

class LoginTest : public Testing::BackendServicesTest {
protected:
    Ref<HalyxSessionService> Service() const { return Get<HalyxSessionService>(); }
    Ref<IHalyxHandlerProvider> Handler() const { return Get<IHalyxHandlerProvider>(); }

    // Looks the service up again at each check instead of holding one, so the wait does not depend
    // on a single instance.
    bool AwaitLogin(double limit = 70) {
        return RunUntil([&] { return Service()->IsReady(); }, limit);
    }
};

TEST_F(LoginTest, AFirstStartRegistersAndASecondRestoresTheSamePlayer) {
    // Before a login, asking for the session throws rather than handing out an empty one.
    EXPECT_THROW(Service()->Get(), std::logic_error);
    // Written before a player is known, and expected under users and the player's id after the
    // login, so early data has to move along with the registration.
    Files::WriteAtomically(LocalUser::GetUserDataPath() / "notes", "mine");
    LogIn();
    const std::string player = Service()->Get()->GetAccountId();
    EXPECT_EQ(Files::Read(GetDataFolder() / "users" / player / "notes"), "mine");
    EXPECT_NEAR(Session::GetTime(), Clock::GetUnixTime(), 1);

    Relaunch();
    // Asked before LogIn, so the id has to come from what was stored and not from an answer of the
    // server.
    EXPECT_EQ(Service()->GetHalyxAccountId(), player);
    LogIn();
    EXPECT_EQ(Service()->Get()->GetAccountId(), player);
    EXPECT_EQ(CountRequests("/register"), 1u);
    EXPECT_EQ(LocalUser::GetHalyxSessionCount(), 2);
}

TEST_F(LoginTest, UselessAnswersToAFirstRegistrationLeaveNoPlayerBehindUntilOneComes) {
    for (const Fault& fault : Testing::MakeHostileAnswers("/register"))
        backend.Force(fault);
    // Each fault is used up by one answer, so each failed attempt moves on to the next. The total
    // below is one request per hostile answer, three for these statuses and one for the forged
    // signature.
    for (const int status : {400, 404, 500})
        backend.Force({.path = "/register", .times = 1, .status = status});
    // Spoils only the signature of the server time. The registration itself is good, so the login
    // has to succeed while the time stays at 0.
    backend.Force({.path = "/register", .times = 1, .edit = [](Standins::Backend::Response& answer) {
                       Json body = Json::parse(answer.body);
                       body["timeSignature"] = "AAAA";
                       answer.body = body.dump();
                   }});

    LogIn();
    // The step is over though the login failed. No account id may remain, as a later attempt would
    // then try to restore it, and no /refresh is expected below.
    EXPECT_FALSE(Service()->IsReady() || Handler()->IsLoginInProgress());
    EXPECT_TRUE(Service()->GetHalyxAccountId().empty());
    ASSERT_TRUE(AwaitLogin(900));
    EXPECT_EQ(Session::GetTime(), 0) << "a forged time";
    EXPECT_EQ(CountRequests("/register"), Testing::MakeHostileAnswers("").size() + 4);
    EXPECT_EQ(CountRequests("/refresh"), 0u);
    // Looks in the backend's own table, which would expose an id that the server does not have.
    EXPECT_EQ(backend.RunSql("SELECT * FROM players WHERE id = ?", {Service()->GetHalyxAccountId()}).size(), 1u);
}

TEST_F(LoginTest, WithoutAServerTheStepEndsAtOnceAndTheLoginFollowsLater) {
    SetOnline(false);
    // The limit of 0.1 shows that being offline does not hold up the start; the login is left for
    // later.
    Await(Service()->InitAsync(), 0.1);
    EXPECT_FALSE(Service()->IsReady() || Service()->HasInternetReachability());
    RunFor(10);
    SetOnline(true);
    EXPECT_TRUE(AwaitLogin(10));
}

TEST_F(LoginTest, RetriesKeepToOneScheduleOfGrowingWaits) {
    // With neither a path nor a number of times, the fault applies to every request and does not
    // run out.
    backend.Force({.drop = true});
    LogIn();
    // LogIn has already left a retry waiting. This attempt has to take over that schedule, since a
    // second one beside it would send more than the five requests counted below.
    Await(Service()->RetryLogin());
    backend.ClearRequests();
    // Retries fall due after 1, 3, 8, 18 and 43, the running sums of the waits. Stopping at 44
    // therefore counts five of them and stays clear of the next.
    RunFor(1 + 2 + 5 + 10 + 25 + 1);
    EXPECT_EQ(CountRequests(""), 5u);
}

TEST_F(LoginTest, NoAnswerToARestoreCostsThePlayerTheirAccount) {
    LogIn();
    const std::string player = Service()->GetHalyxAccountId();
    auto faults = Testing::MakeHostileAnswers("/refresh");
    // Even a 410, which a session reports as ErrorPlayerDeleted, must not cost the account when it
    // comes once.
    for (const int status : {410, 402})
        faults.push_back({.times = 1, .status = status});

    for (const Fault& fault : faults) {
        backend.Force(fault);
        LogIn();
        EXPECT_FALSE(Service()->IsReady() || Handler()->IsLoginInProgress());
        // Four leaves room for the waits of 1 and 2 but not for the 5 after them, so each round
        // has to begin again with the short waits.
        ASSERT_TRUE(AwaitLogin(4));
        EXPECT_EQ(Service()->GetHalyxAccountId(), player);
    }
    // "No such player" once is asked again at once, and the player is back.
    backend.Force({.times = 1, .status = 404});
    LogIn();
    EXPECT_TRUE(Service()->IsReady());
    EXPECT_EQ(Service()->GetHalyxAccountId(), player);
    EXPECT_EQ(CountRequests("/register"), 1u);
}

TEST_F(LoginTest, APlayerThatTheServerForgotGoesOnAsANewOne) {
    LogIn();
    const std::string player = Service()->GetHalyxAccountId();
    // Removes the tokens on the server alone. The client still has its stored session and tries to
    // restore it after the relaunch.
    backend.RunSql("DELETE FROM refreshTokens");
    Relaunch();
    LogIn();
    // Refused twice in a row, and then registered anew, all in the one login.
    EXPECT_TRUE(Service()->IsReady());
    EXPECT_NE(Service()->GetHalyxAccountId(), player);
    EXPECT_EQ(CountRequests("/register"), 2u);
    EXPECT_EQ(CountRequests("/refresh"), 2u);

    // Shows that the new player was stored in place of the old one; otherwise this login would
    // register a third time.
    Relaunch();
    LogIn();
    EXPECT_TRUE(Service()->IsReady());
    EXPECT_EQ(CountRequests("/register"), 2u);
}

TEST_F(LoginTest, ABanIsNotedAndLiftedByTheNextLogin) {
    // A bannedUntil of 0 means a ban without an end, which the service reports as UtcTime::max().
    backend.Force({.times = 1, .status = 460, .body = R"({"bannedUntil": 0})"});
    LogIn();
    EXPECT_TRUE(Service()->IsPlayerBanned());
    EXPECT_EQ(Service()->GetBannedUntil(), UtcTime::max());
    ASSERT_TRUE(AwaitLogin());
    EXPECT_FALSE(Service()->IsPlayerBanned());
}

TEST_F(LoginTest, RestartsInTheMiddleOfALoginLeaveNothingBehind) {
    LogIn();
    // The answers take 3 and each restart comes after 1, so the services are disposed of while a
    // request is still open.
    backend.Force({.times = 5, .delay = 3});
    for (int restart = 0; restart < 5; ++restart) {
        const Task<> login = Service()->InitAsync();
        RunFor(1);
        DisposeServices();
        EXPECT_TRUE(login.IsCancelled());
        EXPECT_FALSE(Service()->IsReady() || Handler()->IsLoginInProgress() || Handler()->IsSessionLoggedIn());
    }
    backend.ClearRequests();
    const Task<> login = Service()->InitAsync();
    EXPECT_TRUE(Await(Service()->GetAsync())->GetAdaptee()->IsInitialized());
    EXPECT_TRUE(login.HasSucceeded());
    // The player is already logged in here, so neither this call nor the time that follows may
    // send anything: the one request counted is the login's.
    Await(Service()->RetryLogin(true));
    RunFor(70);
    EXPECT_TRUE(Handler()->IsLoggedIn());
    EXPECT_EQ(CountRequests(""), 1u);
}

TEST_F(LoginTest, AReloadStartsTheServicesOnANewSession) {
    LogIn();
    // A handle that does not keep the session alive: it has to turn false once the reload has
    // dropped the old session.
    const Ref<Session> old = GetSession();
    Handler()->Reload();
    Step(5);
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_FALSE(old);
    EXPECT_TRUE(Get<IAppConfigurationInitializer>()->IsReady());
}

TEST_F(LoginTest, ExistingProgressIsPutToThePlayer) {
    LogIn();
    // The callback picks Remote when it is asked, so NotFound means that there was no progress to
    // ask about, both before the network is linked and after it is removed.
    const NetworkCredentials dummy{NetworkProvider::ProviderDummy, "me"};
    const auto check = [&] {
        return Await(Service()->CheckForExistingProgress(
            dummy, {Owner::Process(), [](auto choice) { choice.Complete(CloudProgress::Remote); }}));
    };
    EXPECT_EQ(check(), CloudProgress::NotFound);
    Await(CallAsync(
        [&](auto... callbacks) { GetSession()->GetCurrentPlayer()->AddNetwork(dummy, false, callbacks...); }));
    EXPECT_EQ(check(), CloudProgress::Remote);
    Await(Service()->RemoveNetwork(dummy.Provider));
    EXPECT_FALSE(Service()->IsAnyNetworkConnected());
    EXPECT_EQ(check(), CloudProgress::NotFound);
}

TEST_F(LoginTest, OnlyAnOptionalSignInRequestGivesUp) {
    using namespace SignIn;
    SetOnline(false);
    const auto request = RequestPublicPlayerProgress("p1");
    EXPECT_EQ(Await(Get<ServerRequestHandler>()->Run(request, RequestType::Optional)).ErrorCode,
              GameRequestError::HalyxError);
    // Kept as a task and awaited at the end: it has to outlast the time offline and complete after
    // the login, where the optional request above ended with HalyxError.
    const auto mandatory = Get<ServerRequestHandler>()->Run(request, RequestType::Mandatory);
    RunFor(5);
    SetOnline(true);
    ASSERT_TRUE(AwaitLogin());
    Start<IAppConfigurationInitializer>();
    Start<IIApServiceInitializer>();
    EXPECT_EQ(Await(mandatory).ErrorCode, GameRequestError::NoError);
}

} // namespace
