/*
 * Runs the framework's whole start-up against a backend that a test can switch off, and checks the
 * step order, the retries, restarts and the forced update. Add-ons bound by a test play the part
 * of work that fails, hangs or ends late; they have to be bound before the services start.
 * Composition::StartServices returns while the start-up is still under way, so tests that look
 * inside it call that and run the frames themselves.
 */
#include "backend/session/ISessionProvider.h"
#include "engine/scene/Scenes.h"
#include "framework/FrameworkTest.h"
#include "framework/common/VornFrameworkData.h"
#include "framework/configs/VornFrameworkConfigs.h"
#include "framework/gateway/IVornFrameworkInitializer.h"
#include "framework/notifications/INotificationProvider.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An add-on that does whatever the test says.
struct Addon : Object, IVornFrameworkAddonInitializable, IVornFrameworkDisposable {
    std::function<Task<>()> onStart = [] { return Task<>::Completed(); };
    std::function<void()> onDispose = [] {};
    // Whole seconds, one entry per InitAsync call, counted on across restarts.
    std::vector<int> startTimes;

    // Holds even after a throw, so a retry follows from the failed InitAsync and not from this
    // answer.
    bool IsReady() const override { return true; }
    Task<> InitAsync() override {
        // Noted before onStart runs, so onStart sees its own attempt counted: the size is 1 during
        // the first.
        startTimes.push_back(static_cast<int>(Time::GetTime()));
        return onStart();
    }
    void Dispose() override { onDispose(); }
};

/// Notes, as its scene ends, whether the restart had been announced by then.
struct SceneWitness : Component {
    // Has no default, and calling an empty std::function throws, so it must be set before the
    // scene can end.
    std::function<void()> onDestroy;
    void OnDestroy() override { onDestroy(); }
};

class StartUpTest : public FrameworkTest {
protected:
    // Gives back the add-on it has just bound, so two calls make two independent ones.
    static Addon& BindAddon() {
        System<DiContainer>().BindSingle<Addon>();
        return *Get<Addon>();
    }

    // Reads the logged analytics events, in their order. In these tests, status 1 lists the steps
    // that went through and 2 those that failed.
    static std::vector<std::string> GetStepsWithStatus(int status) {
        std::vector<std::string> steps;
        for (const Json& event : FindDesignEvents("log_progress")) {
            if (event["customFields"]["progress_status"] == status)
                steps.push_back(event["customFields"]["progress_name"]);
        }
        return steps;
    }

    static std::size_t CountUpdatePopups() { return UiQuery::FindByComponent("UpdatePopup").size(); }
    static const Configs::VornFrameworkConfigData& Config() { return Get<Configs::VornFrameworkConfigs>()->GetData(); }
};

TEST_F(StartUpTest, RunsEveryStepInOrderAndLogsTheSamePlayerInAtTheNextLaunch) {
    PublishFrameworkConfig({{"supportMail", "help@example.invalid"}});
    const auto initializer = Get<IVornFrameworkInitializer>();
    std::vector<std::pair<float, std::string>> seen;
    // Reading the name inside the callback pairs it with the progress it is shown with.
    // Subscribing before Start is what catches the first change.
    initializer->Progress.OnChanged.Subscribe(initializer, [&](float progress) {
        seen.emplace_back(progress, initializer->GetCurrentLoadingStepScreenName());
    });
    EXPECT_TRUE(VornFrameworkData::IsNewUser());

    Start();

    EXPECT_THAT(frameworkErrors, IsEmpty());
    EXPECT_THAT(GetStepsWithStatus(1),
                ElementsAre("deeplink_init", "halyx_init", "halyx_session", "vorn_analytics", "halyx_analytics",
                            "halyx_appconfiguration", "force_update", "halyx_privacy", "halyx_storage", "halyx_assets",
                            "soluma_app_init", "push_notification", "halyx_common_await", "custom_game_init"));
    ASSERT_EQ(seen.size(), 14);
    // Progress already counts the step it is shown with: the second of fourteen has 2 / 14, the
    // last 14 / 14 = 1.
    EXPECT_EQ(seen[1], std::pair(2 / 14.0f, std::string{"Session"}));
    EXPECT_EQ(seen.back(), std::pair(1.0f, std::string{"Game setup"}));
    EXPECT_EQ(Config().supportMail, "help@example.invalid");
    EXPECT_FALSE(VornFrameworkData::IsNewUser());
    const VornFrameworkServices& services = Gateway().Services;
    EXPECT_TRUE(services.IAP && services.PlayerComm && services.LiveOpsCalendar && services.Storage && services.Assets);

    const std::string player = services.Session->GetHalyxAccountId();
    QuitAndInstall();
    Start();
    EXPECT_EQ(Gateway().Services.Session->Get()->GetAccountId(), player);
    EXPECT_EQ(VornFrameworkData::GetSessionCount(), 2);
}

TEST_F(StartUpTest, DoesNotWaitForAServerThatRefusesAndCatchesUpWhenItReturns) {
    PublishFrameworkConfig({{"supportMail", "help@example.invalid"}});
    backend.SetUp(false);
    Composition::StartServices();
    // The limit is far below the 5 seconds that pass before a failed add-on is tried again, so the
    // start-up cannot be waiting for retries.
    ASSERT_TRUE(RunUntilReady(0.5));
    EXPECT_THAT(GetStepsWithStatus(2), Contains("halyx_appconfiguration"));
    RunFor(20);
    // Zero means that the server's time is not known; the device's clock must not fill in for it.
    EXPECT_EQ(Halyx::Session::GetTime(), 0);

    backend.SetUp(true);
    RunFor(120);

    EXPECT_NEAR(Halyx::Session::GetTime(), Clock::GetUnixTime(), 2);
    EXPECT_EQ(Config().supportMail, "help@example.invalid");
    EXPECT_EQ(backend.RunSql("SELECT * FROM devices").size(), 1);
    EXPECT_TRUE(Get<IHalyxAnalyticsInitializer>()->IsReady());
    EXPECT_TRUE(Get<IStorageServiceInitializer>()->IsReady());
    EXPECT_TRUE(Get<IAssetsServiceInitializer>()->IsReady());
    for (const auto& addon : System<DiContainer>().ResolveAll<IVornFrameworkAddonInitializable>())
        EXPECT_TRUE(addon->IsReady());

    // With the counts cleared, another 120 seconds must bring no request to either service, since
    // a step that is ready has to leave the retrying.
    backend.ClearRequests();
    RunFor(120);
    EXPECT_EQ(CountRequests("configmaster") + CountRequests("eventcalendar"), 0) << "a step is still being retried";
}

TEST_F(StartUpTest, AnAddonThatThrowsKeepsNoOtherFromStartingAndIsRetriedAlone) {
    Addon& failing = BindAddon();
    const Addon& later = BindAddon();
    failing.onStart = [&] {
        // A throw may stand in one branch of the conditional, whose type is then that of the
        // other, Task<>. It leaves InitAsync before a task exists. The fifth try succeeds.
        return failing.startTimes.size() < 5 ? throw std::runtime_error{"no luck"} : Task<>::Completed();
    };

    Start();
    EXPECT_EQ(later.startTimes.size(), 1);
    // Checked before the retries run, so it sees the first failure alone.
    EXPECT_THAT(frameworkErrors, ElementsAre("Error in loading step: halyx_common_await\nno luck"));
    RunFor(150);

    // The gaps are 5, 10, 30 and 30 seconds. The time run would have room for tries at 105 and
    // 135, so their absence shows that success ends the retrying.
    EXPECT_THAT(failing.startTimes, ElementsAre(0, 5, 15, 45, 75));
    EXPECT_EQ(later.startTimes.size(), 1) << "an add-on that is ready is not set up again";
}

TEST_F(StartUpTest, ARestartEndsTheRetriesOfTheRunBefore) {
    Addon& addon = BindAddon();
    addon.onStart = [&] {
        return addon.startTimes.size() == 1 ? throw std::runtime_error{"no luck"} : Task<>::Completed();
    };
    Start();
    Restart();
    // The old run would have tried again 5 seconds after its failure. Two entries mean one try per
    // run; a retry that lived on would add a third.
    RunFor(20);
    EXPECT_EQ(addon.startTimes.size(), 2);
}

// What is left of the frame would otherwise run the old scenes against the services that the announcement lets go.
TEST_F(StartUpTest, ARestartEndsTheOldScenesAtOnceAndBeforeItIsAnnounced) {
    Start();
    bool announced = false;
    std::vector<bool> announcedAsTheSceneEnded;
    Gateway().OnBeforeRestart.Subscribe(&Gateway(), [&] { announced = true; });
    const Ref<SceneWitness> witness = Node::Create("witness")->AddComponent<SceneWitness>();
    witness->onDestroy = [&] { announcedAsTheSceneEnded.push_back(announced); };

    // No frame runs between this call and the checks, so the scene must end, once, inside the
    // call.
    Gateway().Restart();
    EXPECT_FALSE(witness);
    EXPECT_THAT(announcedAsTheSceneEnded, ElementsAre(false));
    EXPECT_TRUE(announced);
    EXPECT_TRUE(RunUntilReady());
}

TEST_F(StartUpTest, AStepThatEndsAsItIsDisposedDoesNotFinishTheOldStartUp) {
    Addon& addon = BindAddon();
    TaskSource<> work;
    // Every start gets a fresh source in place of the old one. Disposal therefore completes the
    // task that the old start-up awaits, while the new start-up waits on its own.
    addon.onStart = [&] { return (work = {}).GetTask(); };
    addon.onDispose = [&] { work.Complete(); };
    Composition::StartServices();
    // The restart has to find the add-on's work under way, or there would be no awaited task for
    // the disposal to complete.
    ASSERT_TRUE(RunUntil([&] { return !addon.startTimes.empty(); }));

    Gateway().Restart();

    EXPECT_FALSE(RunUntilReady(2));
    EXPECT_TRUE(VornFrameworkData::IsNewUser());
    work.Complete();
    EXPECT_TRUE(RunUntilReady(2));
}

TEST_F(StartUpTest, SurvivesARestartInAnyFrameOfTheStartUp) {
    Composition::StartServices();
    // Each pass restarts and then lets the new start-up run one frame more than the last: with
    // frames at 3 it gets three, and the next pass breaks it off there. The loop ends when a
    // start-up gets through, and the limit of 100 stops it if none does.
    for (int frames = 0; !Gateway().IsReady(); ++frames) {
        ASSERT_LT(frames, 100);
        Gateway().Restart();
        Step(frames);
    }
    EXPECT_TRUE(Gateway().Services.Session->IsReady());
    EXPECT_THAT(GetStepsWithStatus(2), IsEmpty());
}

TEST_F(StartUpTest, FiveRestartsDoubleNothing) {
    Application::Get().LaunchLink = "ringshot://open?from=mail";
    Start();
    const auto notifications = Gateway().Services.Notification;
    const auto reminder = notifications->CreateNotification();
    // Far beyond the time the test runs, so the reminder is still pending at every restart.
    reminder->DeliveryTime = Clock::GetUtcNow() + std::chrono::hours{1};
    notifications->ScheduleNotification(reminder);
    int announcements = 0;
    int pauses = 0;
    // Subscribed once for all five restarts, so the counts show a listener that gets lost as well
    // as one that is called twice.
    Gateway().OnBeforeRestart.Subscribe(&Gateway(), [&] { ++announcements; });
    Gateway().OnApplicationPause.Subscribe(&Gateway(), [&] { ++pauses; });

    std::vector<std::size_t> requestsPerRestart;
    for (int restart = 0; restart < 5; ++restart) {
        RunFor(1);
        backend.ClearRequests();
        const Ref<Scene> before = &Scenes::GetActive();
        Restart();
        RunFor(1);
        EXPECT_FALSE(before);
        EXPECT_EQ(CountRequests("devices/register"), 1);
        // The empty text stands for all requests. Those for hoarder are taken out before the
        // restarts are compared with the first.
        requestsPerRestart.push_back(CountRequests("") - CountRequests("hoarder"));
    }
    VornFrameworkData::OnTrackEvent().Raise("once");
    Application::Get().OnLinkOpened.Raise("ringshot://open?from=friend");
    Application::Get().SetFocused(false);
    // Pausing and resuming each raise the event, which makes the 2 expected below; losing the
    // focus adds nothing.
    Application::Get().SetPaused(true);
    Application::Get().SetPaused(false);
    RunFor(70);

    EXPECT_THAT(frameworkErrors, IsEmpty());
    EXPECT_THAT(requestsPerRestart, testing::Each(requestsPerRestart.front()));
    EXPECT_EQ(announcements, 5);
    EXPECT_EQ(pauses, 2);
    // The first start and five restarts make six.
    EXPECT_EQ(VornFrameworkData::GetSessionCount(), 6);
    EXPECT_EQ(FindDesignEvents("once").size(), 1);
    EXPECT_EQ(backend.GetEvents("once").size(), 1);
    // One is for the launch link and one for the link opened later, so a restart must not handle
    // the launch link again.
    EXPECT_EQ(FindDesignEvents("deep_link_activate").size(), 2);
    EXPECT_EQ(FindRecords("notifications", "action", "schedule").size(), 1);
    EXPECT_EQ(FindRecords("push", "action", "connect").size(), 1);
    EXPECT_EQ(backend.RunSql("SELECT * FROM players").size(), 1);
}

TEST_F(StartUpTest, AForcedUpdateHoldsTheLoadingThroughRestartsUntilItIsLifted) {
    PublishFrameworkConfig({{"latestAppVersion", "1.2.1"}});
    Composition::StartServices();
    EXPECT_FALSE(RunUntilReady());
    EXPECT_EQ(Get<IVornFrameworkInitializer>()->GetCurrentLoadingStepScreenName(), "Force update check");
    EXPECT_THAT(UiQuery::ListTexts(), Contains(testing::Field(&UiQuery::ShownText::text, HasSubstr("Ringshot 1.2.1"))));
    Press("updateButton");
    EXPECT_THAT(GetOpenedLinks(), ElementsAre("https://store.invalid/apps/details?id=com.vorngames.ringshot"));

    Gateway().Restart();
    EXPECT_FALSE(RunUntilReady(5));
    // The popup of the run before must be gone, and the new run shows its own: one, not two.
    EXPECT_EQ(CountUpdatePopups(), 1);

    // 1.2.1 holds the game and 1.2.0 lets it through, so a published version alone does not block.
    PublishFrameworkConfig({{"latestAppVersion", "1.2.0"}});
    Restart();
    EXPECT_EQ(CountUpdatePopups(), 0);
}

TEST_F(StartUpTest, AForcedUpdateAlsoHoldsFromTheCache) {
    PublishFrameworkConfig({{"latestAppVersion", "2"}});
    Composition::StartServices();
    // This start-up never gets ready, so the test runs a fixed second, in which the configuration
    // has to arrive and be stored.
    RunFor(1);

    QuitAndInstall();
    SetOnline(false);
    Composition::StartServices();

    EXPECT_FALSE(RunUntilReady());
    EXPECT_EQ(CountUpdatePopups(), 1);
}

} // namespace
} // namespace Testing
