#include "framework/FrameworkTest.h"
#include "framework/push/PushNotificationService.h"
#include "standins/notifications/LocalMessaging.h"

#include <thread>

namespace Testing {
namespace {

using namespace Push;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PushTest : public FrameworkTest {
protected:
    PushTest() {
        Get<SignalBus>()->On<NotificationClickedSignal>().Subscribe(
            Get<SignalBus>(), [this](const NotificationClickedSignal& signal) { clicks.push_back(signal); });
    }

    static Standins::LocalMessaging& Messaging() { return *Get<Standins::LocalMessaging>(); }
    // Asks the backend's table, so it tells what the server holds and not what the client
    // believes.
    bool IsRegistered() { return !backend.RunSql("SELECT * FROM devices").empty(); }

    std::vector<NotificationClickedSignal> clicks;
};

TEST_F(PushTest, TheTokenAndATapThatComeBeforeTheLoginAreHeldForIt) {
    backend.SetUp(false);
    // The text "3" must come out as the number 3, and the slash and question mark of the campaign
    // id must reach the backend unchanged. Of these keys, level alone may end up in CustomParams.
    Messaging().Deliver(R"({"title":"Hi","clicked":true,"campaignId":"c/1?","badge":"3","ttl":60,"level":"5"})");
    Start();
    bool hasFailed = false;
    Gateway().Services.PushNotification->RegisterDevice({}, {&Gateway(), [&] { hasFailed = true; }});
    RunFor(2);
    EXPECT_TRUE(hasFailed);
    EXPECT_THAT(clicks, IsEmpty());

    backend.SetUp(true);
    RunFor(20);

    EXPECT_TRUE(IsRegistered());
    EXPECT_EQ(backend.GetEvents("push_feedback").at(0)["campaignId"], "c/1?");
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0].Payload->Title, "Hi");
    EXPECT_EQ(clicks[0].Payload->Badge, 3);
    EXPECT_EQ(ToJson(clicks[0].Payload->CustomParams), Json({{"level", "5"}}));
}

TEST_F(PushTest, FollowsTheConfigurationAndThePlayersSwitch) {
    PublishFrameworkConfig({{"isNotificationsEnabled", false}});
    Start();
    RunFor(1);
    EXPECT_EQ(CountRequests("push2"), 0);

    // Every pair reverses the result of the one before: registered, gone, registered, gone. A
    // refresh that did nothing would fail at the next pair.
    for (const auto [isConfigured, isAllowed] : {std::pair{true, true}, {false, true}, {true, true}, {true, false}}) {
        Get<Configs::VornFrameworkConfigs>()->GetData().isNotificationsEnabled = isConfigured;
        Messaging().isEnabled = isAllowed;
        Gateway().Services.PushNotification->RefreshRegistration();
        RunFor(1);
        EXPECT_EQ(IsRegistered(), isConfigured && isAllowed);
    }
}

TEST_F(PushTest, OnlyATapThatTheBackendHasAcceptedIsAnnounced) {
    Start();
    // 204 is a success in HTTP, but here it has to count as a refusal: the tap is logged as an
    // error and no click is announced.
    backend.Force({.path = "feedback", .status = 204});
    // Two of these are taps with a campaign, yet one feedback request is expected. A badge of "x"
    // reads as 0 and does not cost the message its place among the kept ones.
    for (const char* payload : {R"({"title":"Unread","badge":"x"})", R"({"clicked":true,"campaignId":"c1"})",
                                R"({"clicked":true,"campaignId":".."})", "not json", "null", R"({"title":[]})"})
        Messaging().Deliver(payload);
    RunFor(1);

    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(CountRequests("feedback"), 1);
    EXPECT_EQ(frameworkErrors.size(), 5);
    EXPECT_THAT(frameworkErrors.back(), HasSubstr("code=204"));

    const auto kept = Get<IRemoteNotificationService>();
    kept->Consume(kept->Find([](const PushNotification& each) { return each.Title == "Unread" && each.Badge == 0; }));
    EXPECT_EQ(kept->GetCount(), 2);
}

struct SilentAdapter : Object, IMessagingAdapter {
    // Gains one entry per Connect and loses none on Disconnect, so the index tells which
    // connection the test speaks for.
    std::vector<Listener> listeners;

    void Connect(Listener listener) override { listeners.push_back(std::move(listener)); }
    void Disconnect() override {}
    void CheckForClickedMessage() override {}
    bool AreRemoteNotificationsEnabled() const override { return true; }
};

TEST_F(PushTest, TheBridgeConnectsAgainAfterAFailureAndReportsOnTheMainThread) {
    const auto adapter = Make<SilentAdapter>();
    const auto bridge = Make<QelmoNotifications>(adapter);
    std::vector<std::string> heard;
    const QelmoNotifications::Handlers handlers{
        .onTokenReceived = {bridge, [&](const std::string& token, bool) { heard.push_back(token); }},
        .onNotification = {bridge, [] {}},
        .onError = {bridge, [&](QelmoNotifications::ErrorType type,
                                const std::string&) { heard.emplace_back(EnumName(type)); }},
    };

    bridge->Register(handlers);
    // Comes while the first attempt is still unanswered, which is heard as InvalidState.
    bridge->Register(handlers);
    adapter->listeners.at(0).onRegistrationFailed("no service");
    Step();
    // The failure has ended the first attempt, so this call brings no second InvalidState.
    bridge->Register(handlers);
    // The join completes the report before the check, so a token that is not in the list yet is
    // waiting for the next step of the main thread.
    std::thread{[listener = adapter->listeners.at(1)] { listener.onTokenReceived("token", true); }}.join();
    EXPECT_THAT(heard, ElementsAre("InvalidState", "SystemError"));
    Step();
    // No step follows, so the second token is handed over within this call, from what the bridge
    // already knows.
    bridge->Register(handlers);

    EXPECT_THAT(heard, ElementsAre("InvalidState", "SystemError", "token", "token"));
}

} // namespace
} // namespace Testing
