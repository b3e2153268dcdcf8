/*
 * Tests the inbox: fetching direct and feed messages, marking them as read, opening a survey and
 * claiming a reward. The fixture publishes one message of each kind and fetches them before each
 * test body. Further syncs ask only for newer feed messages, and read marks and claims go through
 * the backend, so a forced fault can make them fail.
 */
#include "HostileAnswers.h"
#include "backend/inbox/HalyxPlayerCommService.h"
#include "engine/platform/device/UrlOpener.h"
#include "engine/runtime/Application.h"
#include "support/BackendServicesTest.h"

namespace {

using namespace Halyx::Inbox;
using namespace VornGames::Framework::VornHalyx;

class InboxTest : public Testing::BackendServicesTest {
protected:
    // The hologram element is of a type the client does not know. It is skipped, so the message
    // ends up with the survey and the reward.
    InboxTest() {
        backend.EditContent([](Content& content) {
            content.directMessages = Json::parse(R"([{"id": "gift/1", "contentElements": [
                {"type": "hologram"},
                {"type": "survey", "name": "poll", "surveyUrl": "https://survey.invalid/1"},
                {"type": "reward", "productName": "gold", "productQuantity": 50}]}])");
            content.feeds = Json::parse(R"([{"id": "n", "name": "News", "messages": [{"id": "one"}]}])");
        });
        Fetch();
    }

    // The feeds come before the sync, because the query names each feed. Tests also call this
    // again after disposing of the services.
    void Fetch() {
        LogIn();
        Start<HalyxPlayerCommService>();
        Await(inbox->FetchFeeds());
        Await(inbox->Sync());
    }

    Json GetLastQuery() const { return backend.GetRequests("/query").back().GetJson(); }

    Ref<HalyxPlayerCommService> inbox = Get<HalyxPlayerCommService>();
};

TEST_F(InboxTest, AsksOnlyForWhatIsNewAndRemembersWhatWasRead) {
    EXPECT_EQ(GetLastQuery()["queryFeedMessages"].dump(), R"([{"name":"News","count":50}])");
    backend.EditContent([](Content& content) { content.feeds[0]["messages"].push_back({{"id", "two"}}); });
    Await(inbox->Sync());
    // One message is already held, so the query asks from position 2 on instead of for the latest
    // 50.
    EXPECT_EQ(GetLastQuery()["queryFeedMessages"].dump(), R"([{"name":"News","startPosition":2}])");
    ASSERT_EQ(inbox->GetFeedMessages("News").size(), 2u);
    // Messages are ordered from newest to oldest.
    EXPECT_EQ(inbox->GetFeedMessages("News")[0]->Id, "two");
    ASSERT_EQ(inbox->GetDirectMessages().size(), 1u);

    for (const auto& message : inbox->GetFeedMessages("News"))
        EXPECT_TRUE(Await(inbox->MarkMessageAsRead(message)));
    // The feed messages are read by now, so the direct one alone decides HasNewMessage. A failed
    // marking must leave it new, and a second try succeeds.
    backend.Force({.times = 1, .status = 404});
    EXPECT_FALSE(Await(inbox->MarkMessageAsRead(inbox->GetDirectMessages()[0])));
    EXPECT_TRUE(inbox->HasNewMessage());
    EXPECT_TRUE(Await(inbox->MarkMessageAsRead(inbox->GetDirectMessages()[0])));
    EXPECT_FALSE(inbox->HasNewMessage());

    DisposeServices();
    EXPECT_TRUE(inbox->GetDirectMessages().empty());
    Fetch();
    EXPECT_FALSE(inbox->HasNewMessage());
}

TEST_F(InboxTest, ASurveyIsOpenedAndItsRewardClaimedOnce) {
    const auto message = inbox->GetDirectMessages().at(0);
    EXPECT_EQ(message->ContentElements.size(), 2u);
    std::string story;
    // Each callback appends its word to one string, which checks both their order and that none
    // runs twice.
    const auto tell = [&](const char* word) { return Callback<>{Owner::Process(), [&story, word] { story += word; }}; };
    inbox->ShowSurvey(message, tell("open "), tell("close "), tell("complete"));
    // Losing and regaining focus imitates the player going to the survey and coming back, which is
    // what closes and completes it.
    Application::Get().SetFocused(false);
    Step(2);
    Application::Get().SetFocused(true);
    Step(2);
    EXPECT_EQ(story, "open close complete");
    EXPECT_THAT(System<UrlOpener>().GetRecorded(), testing::ElementsAre("https://survey.invalid/1"));
    EXPECT_EQ(backend.GetEvents("DIRECT_MESSAGE_SURVEY_OPEN").at(0)["contentElementName"], "poll");

    EXPECT_TRUE(Await(inbox->ClaimMessageReward(message)));
    // The reward is at index 1, after the survey, since the unknown element was dropped. A second
    // claim returns false.
    EXPECT_TRUE(std::get<RewardContentElement>(message->ContentElements[1].Content).IsClaimed());
    EXPECT_FALSE(Await(inbox->ClaimMessageReward(message)));
}

TEST_F(InboxTest, UselessAnswersLeaveItAsItWas) {
    for (const Fault& fault : Testing::MakeHostileAnswers("/query")) {
        backend.Force(fault);
        // Sync must cope with the bad answer itself: an exception here would fail the test.
        Await(inbox->Sync());
        RunFor(2);
    }
    EXPECT_EQ(inbox->GetDirectMessages().size(), 1u);
    EXPECT_EQ(inbox->GetFeedMessages("News").size(), 1u);
}

} // namespace
