/*
 * Drives the path's screens and its menu button through a real service and save, with taps, frames
 * and ads under the test's control. The base fixture registers one running event and opens a
 * frame; FillPot writes a streak straight into the record, and the tests then look at the screens,
 * the balance and the record together. One derived fixture adds the path's own screen, the other
 * builds the menu's holder. The clock, ads and frame belong to a run of the game, so a test that
 * restarts has to set them up again before it registers the event.
 */
#include "app/shell/state/GameInfo.h"
#include "content/liveops/EventConfig.h"
#include "engine/ui/UiQuery.h"
#include "events/win_streak/IWinStreakPathScreens.h"
#include "events/win_streak/WinStreakPathSave.h"
#include "events/win_streak/WinStreakPathService.h"
#include "events/win_streak/screens/EventButtonController.h"
#include "events/win_streak/screens/WinStreakPathExpiredScreen.h"
#include "events/win_streak/screens/WinStreakPathScreen.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "progression/road/RewardPathSave.h"
#include "rewards/RewardsTest.h"
#include "rewards/reveal/screens/RewardSequenceManager.h"
#include "rewards/reveal/screens/RewardSequenceScreen.h"
#include "shop/packs/FakeAds.h"

namespace Events::WinStreakPath {
namespace {

using Content::LiveOps::ActivationType;
using UI::WinStreakPathExpiredScreen;

/// A player on the first round of a path, with ads that the test answers and the menu's chest reveals.
class WinStreakPathScreensTest : public ::Testing::RewardsTest {
protected:
    // The clock is set before the event is registered, and the onboarding and trophies are settled
    // before the refresh, which can then unlock the event. TakeInfos clears what this setup
    // logged, so that a test starts without it.
    void SetUp() override {
        RewardsTest::SetUp();
        SetUpRun();
        Register(ActivationType::Ongoing);
        Service()->GetSave()->SetIsOnboarded();
        SetTrophies(200);
        Get<Progression::RewardPathSave>()->UpdateLastProcessedTrophies(200);
        Await(Service()->RefreshExpiredAndNew());
        TakeInfos();
    }

    // Kept apart from SetUp because it is needed again after a Restart, when the saved progress
    // must stay as it is.
    void SetUpRun() {
        // Lies between the start and end that Register gives, with 500,000 seconds to go, or five
        // days and some hours.
        SetServerTime(1'800'000'000);
        ads = Scope().Instantiate<Testing::FakeAds>();
        Get<VornGames::Framework::IVornFrameworkGateway>()->Services.Ad = ads;
        Scope().InstantiateAndBind<Rewards::RewardSequenceManager>();
        frame = MakeFrame(screens);
    }

    static void Register(ActivationType activation) {
        GetEventConfig("WinStreakPath")
            .Initialize({.id = "streak_1",
                         .templateId = "win_streak_path",
                         .config = Json::object(),
                         .startDateSec = 1'799'900'000,
                         .endDateSec = 1'800'500'000},
                        activation);
    }
    static Ref<WinStreakPathService> Service() { return Get<WinStreakPathService>(); }
    // Dereferences the lookup, so the event must have been registered. The record is looked up
    // anew at each call, which lets a test use it on both sides of a Restart.
    static const EventSave& Record() { return *Service()->GetSave()->GetEventSave("streak_1"); }

    /// Five wins down the fork's second branch: 120 gold, a silver chest and the gold that the chest sizes.
    static void FillPot() {
        // The record already holds node 0 of the first tier, so adding 1 makes the path 0, 1. The
        // tier, the node and the wins have to agree, as the pot is made of nodes both taken and
        // reached.
        const Ref<WinStreakPathSave> save = Service()->GetSave();
        save->SetTierIndex(1, "streak_1");
        save->AddNodeIndex(1, "streak_1");
        save->SetWinCount(5, "streak_1");
    }

    Ref<WinStreakPathExpiredScreen> OpenExpired() {
        const Ref<WinStreakPathExpiredScreen> screen = frame->Open<WinStreakPathExpiredScreen>({.EventId = "streak_1"});
        RunFor(0.5);
        return screen;
    }

    /// Shown or not.
    Ref<Node> Find(std::string_view id) const {
        // The canvas is searched first, then the holder, which is null in tests without a menu. A
        // missing id throws, so Tap and IsShown can use the result unchecked.
        for (const Ref<Node>& root : {Ref<Node>{&frame->GetCanvasRoot()}, holder})
            if (const Ref<Node> found = root ? root->Find(id) : nullptr)
                return found;
        throw std::out_of_range{fmt::format("no node {}", id)};
    }
    void Tap(std::string_view id) const { Find(id)->GetComponent<Button>()->Click(); }
    bool IsShown(std::string_view id) const { return Find(id)->IsActiveInHierarchy(); }

    // SetUpRun hands this list to MakeFrame, so a fixture that needs another screen must add it
    // before the base SetUp runs.
    std::vector<std::string> screens{"screens/events/WinStreakPathExpired", "screens/rewards/RewardSequence",
                                     "screens/Toast"};
    Ref<Testing::FakeAds> ads;
    Ref<UIFrame> frame;
    /// The landing's holder, in the tests that make one.
    Ref<Node> holder;
};

TEST_F(WinStreakPathScreensTest, ThePotIsGivenUpOnlyOnceTheRefusalIsConfirmed) {
    FillPot();
    const Ref<WinStreakPathExpiredScreen> screen = OpenExpired();
    EXPECT_EQ(Find("winCountText")->GetComponent<Label>()->GetText(), "5");
    EXPECT_FALSE(IsShown("confirmPanel"));
    Tap("rejectButton");
    EXPECT_TRUE(IsShown("confirmPanel"));
    Tap("cancelButton");
    EXPECT_FALSE(IsShown("confirmPanel"));
    EXPECT_TRUE(screen->IsOpened());
    EXPECT_EQ(Record().WinCount, 5) << "cancelled: the offer stands";

    // Taken after the cancelled refusal and before the confirmed one, to show that giving up the
    // pot pays nothing.
    const float gold = GetBalance("gold");
    Tap("rejectButton");
    Tap("confirmButton");
    RunFor(0.5);
    EXPECT_FALSE(screen->IsOpened());
    EXPECT_EQ(GetBalance("gold"), gold);
    EXPECT_EQ(Record().WinCount, 0) << "refused, the pot is gone and cannot come back at the next start";
    EXPECT_TRUE(ads->shownPlacements.empty());
}

TEST_F(WinStreakPathScreensTest, AnAdTakesThePotOnceWhateverTheOpeningsAndFailedAdsBefore) {
    FillPot();
    // Opened again and again, the screen still answers a tap with one ad.
    OpenExpired()->Close();
    RunFor(0.5);
    OpenExpired();
    const float gold = GetBalance("gold");
    Tap("adButton");
    // The second tap comes while the first ad is still unanswered, and must not ask for another.
    Tap("adButton");
    ASSERT_EQ(ads->shownPlacements, std::vector<std::string>{"win_streak_path_expired"});
    ads->Finish(false);
    RunFor(0.5);
    EXPECT_EQ(GetBalance("gold"), gold) << "an ad closed early gives nothing";
    EXPECT_EQ(Record().WinCount, 5);

    // The failed ad has used nothing up: the button works again, and the list grows to two
    // placements.
    Tap("adButton");
    ASSERT_EQ(ads->shownPlacements.size(), 2u);
    // No frame runs between this and the checks below, so the grant and the emptied record have to
    // be done within the ad's own callback.
    ads->Finish(true);
    // All of it, and the emptied record, before the chest's reveal has opened.
    EXPECT_GT(GetBalance("gold"), gold + 120);
    EXPECT_EQ(Record().WinCount, 0);
    std::size_t chestGold = 0;
    // Adds one for each gold change booked under the expired pot's category. Two or more show that
    // the chest's gold was granted along with the node's, and not left for the reveal.
    for (const Json& change : GetEvents("currency_change"))
        chestGold += change["category"] == "win_streak_path_expired" && change["currency_type"] == "gold";
    EXPECT_GE(chestGold, 2u) << "the node's gold and the chest's";
    ASSERT_TRUE(RunUntil([&] { return frame->IsOpened<Rewards::RewardSequenceScreen>(); }));

    // A quit during the reveal: the next start offers nothing again and grants nothing twice.
    const float granted = GetBalance("gold");
    // Writes the save as a quit would leave it. The event then comes back as Expired, the state in
    // which a pot still on record would be offered.
    Get<SaveManager>()->Save();
    Restart();
    SetUpRun();
    Register(ActivationType::Expired);
    EXPECT_EQ(GetBalance("gold"), granted);
    EXPECT_EQ(Record().WinCount, 0);
    EXPECT_TRUE(Service()->GetRewardsUpUntilWinCount("streak_1", Record().WinCount).empty());
}

TEST_F(WinStreakPathScreensTest, TheScreenClosesOnceTheLastChestIsRevealed) {
    FillPot();
    const Ref<WinStreakPathExpiredScreen> screen = OpenExpired();
    Tap("adButton");
    ads->Finish(true);
    ASSERT_TRUE(RunUntil([&] { return frame->IsOpened<Rewards::RewardSequenceScreen>(); }));
    EXPECT_TRUE(screen->IsOpened()) << "waits for the reveal";
    // Closing the reveal is what the expired screen waits for; it then has to close by itself,
    // without another tap.
    frame->Get<Rewards::RewardSequenceScreen>()->Close();
    EXPECT_TRUE(RunUntil([&] { return !screen->IsOpened(); }, 2));
}

/// With the path's own screen under the others.
class WinStreakPathScreenTest : public WinStreakPathScreensTest {
protected:
    void SetUp() override {
        // Comes before the base SetUp, which builds the frame from this list. The front place puts
        // the path's screen under the others.
        screens.insert(screens.begin(), "screens/events/WinStreakPath");
        WinStreakPathScreensTest::SetUp();
    }
};

TEST_F(WinStreakPathScreenTest, AResultThatThePathHasNoRuleForLeavesAWayOut) {
    // Matches never end so, but a save from outside may say it.
    Service()->GetSave()->SetPendingResult(App::GameResult::GiveUp, "streak_1");
    const Ref<UI::WinStreakPathScreen> screen =
        frame->Open<UI::WinStreakPathScreen>(UI::ScreenParameters{.EventId = "streak_1"});
    RunFor(1);
    // Searched for within this screen, so that a button of the same id elsewhere on the canvas
    // cannot stand in for it.
    const Ref<Node> close = screen->GetNode().Find("closeButton");
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->IsActiveInHierarchy());
    close->GetComponent<Button>()->Click();
    EXPECT_TRUE(RunUntil([&] { return !screen->IsOpened(); }, 2));
}

/// The landing's holder alone, with the path's button template.
class EventMenuTest : public WinStreakPathScreensTest {
protected:
    Ref<Node> MakeHolder() {
        // Stored in the member as well as returned, because Find and ButtonCount look there. The
        // tips button is a sibling for the event's button to displace.
        return holder = Instantiate(R"(<Panel>
            <EventMenuController buttonTemplate="screens/events/WinStreakEventButton"/>
            <Button id="tipsButton" text="TIPS"/>
          </Panel>)");
    }
    static Ref<IWinStreakPathScreens> Screens() { return Get<IWinStreakPathScreens>(); }
    std::string Text(std::string_view id) const { return Find(id)->GetComponent<Label>()->GetText(); }
    std::size_t ButtonCount() const {
        // Counts the direct children that carry the button's controller, which leaves out the tips
        // button.
        return std::ranges::count_if(holder->ListChildren(), [](const Ref<Node>& child) {
            return child->GetComponent<UI::EventButtonController>() != nullptr;
        });
    }
};

TEST_F(EventMenuTest, TheHolderAnswersThePathWhileItIsThereAndKeepsOneButtonAVisit) {
    ASSERT_FALSE(Screens());
    MakeHolder();
    ASSERT_TRUE(Screens());
    Screens()->ShowEventButton("streak_1");
    Screens()->ShowEventButton("streak_1");
    RunFor(1.5);
    EXPECT_EQ(ButtonCount(), 1u);
    EXPECT_FALSE(IsShown("tipsButton")) << "the event's button takes the tips' place";
    EXPECT_THAT(Text("streakTimer"), testing::HasSubstr("d ")) << "the days and hours that the event has left";

    // A hidden button stays away for the rest of the visit; the next visit's holder starts afresh.
    Screens()->HideEventButton("streak_1");
    Step();
    Screens()->ShowEventButton("streak_1");
    Step();
    EXPECT_EQ(ButtonCount(), 0u);
    holder->Destroy();
    // The holder's binding is checked after a frame has passed, once the destruction has taken
    // effect.
    Step();
    EXPECT_FALSE(Screens()) << "nothing is left bound for a landing that has gone";
    MakeHolder();
    Screens()->ShowEventButton("streak_1");
    Step();
    EXPECT_EQ(ButtonCount(), 1u);
}

TEST_F(EventMenuTest, AnEventPlayedThroughTakesItsButtonAwayForGood) {
    MakeHolder();
    // The refresh brings the button by itself here, with no call of ShowEventButton.
    Await(Service()->RefreshExpiredAndNew());
    Step();
    ASSERT_EQ(ButtonCount(), 1u);

    // An event that ends after its rounds, every one of them played.
    Service()->Events().front()->EventContent.roundMode = RoundMode::End;
    const WinStreakPathService::EventInfo& info = *Service()->GetEventInfo("streak_1");
    // Ends because the mode is now RoundMode::End: once the rounds are used up there is none left.
    // With Loop or RepeatLast there would be a next round after each Complete, and this would run
    // forever.
    while (!Service()->IsEventComplete(info))
        Service()->GetSave()->Complete("streak_1");
    Step();
    EXPECT_EQ(ButtonCount(), 0u);
    // Nor does it come back with the next visit of the menu.
    holder->Destroy();
    Step();
    MakeHolder();
    Await(Service()->RefreshExpiredAndNew());
    Step();
    EXPECT_EQ(ButtonCount(), 0u);
}

TEST_F(EventMenuTest, TheButtonShowsTheStreakAndADotForAWinNotSeenYet) {
    MakeHolder();
    Screens()->ShowEventButton("streak_1");
    Step();
    struct Row {
        int wins;
        const char* count;
        const char* previous;
    };
    // The previous count is the count less one even at zero, hence "-1". The labels are read
    // without a frame in between, so they have to follow the save at once.
    for (const Row& row : {Row{0, "0", "-1"}, Row{1, "1", "0"}, Row{4, "4", "3"}}) {
        Service()->GetSave()->SetWinCount(row.wins, "streak_1");
        SCOPED_TRACE(row.wins);
        EXPECT_EQ(Text("winCount"), row.count);
        EXPECT_EQ(Text("previousWinCount"), row.previous);
        EXPECT_EQ(IsShown("activeGroup"), row.wins > 0);
        EXPECT_EQ(IsShown("idleGroup"), row.wins == 0);
    }

    // A quiet win counts up on the button, with the dot, and the count-up plays its two halves.
    Service()->GetSave()->SetWinCount(0, "streak_1");
    EXPECT_FALSE(IsShown("streakBadge"));
    const App::MatchOutcome won{.Result = App::GameResult::Win, .Trigger = App::GameModeTrigger::Campaign};
    // Recorded first and then played by Run, with the same outcome. One win from zero is short of
    // the first node, which takes two, so it is counted without the path's screen.
    Service()->RecordResult(won);
    Await(Service()->Run(won));
    EXPECT_EQ(Text("winCount"), "1");
    EXPECT_TRUE(IsShown("streakBadge"));
    const Ref<Animator> animator = Find("streakContent")->GetComponent<Animator>();
    // The task is kept so that its end can be checked: one step starts the first half, 1.1 seconds
    // later the second is playing, and after that the task must finish.
    const Task<> increase = Screens()->PlayIncrease("streak_1");
    Step();
    EXPECT_EQ(animator->GetState(), UI::EventButtonController::IncreaseInState);
    RunFor(1.1);
    EXPECT_EQ(animator->GetState(), UI::EventButtonController::IncreaseOutState);
    EXPECT_TRUE(RunUntil([&] { return increase.IsDone(); }, 2));
    // Clearing the dirty mark is what removes the dot; playing the count-up does not have to.
    Service()->GetSave()->SetDirty(false, "streak_1");
    EXPECT_FALSE(IsShown("streakBadge"));
}

} // namespace
} // namespace Events::WinStreakPath
