/*
 * Drives ChallengesService through whole matches and checks what they leave in the save, the
 * balances, the hub and the event bus. A match runs in a fixed order: OnPlayClicked queues the
 * ticket, pendingSpends pays it, the match's end records and grants the result,
 * OnChallengesScreenOpened tells whether there is something to show, and Process shows it.
 * PlayAndReturn covers the steps up to the hub's opening, so a test that has to stop between two
 * of them calls them by hand. Recording and showing are separate, which is why many checks sit
 * between PlayAndReturn and Process.
 */
#include "app/events/IEventBus.h"
#include "app/events/MissionEvents.h"
#include "app/features/IShopSections.h"
#include "challenges/ChallengesTest.h"
#include "challenges/ChallengesUtility.h"
#include "challenges/DailyChallengeService.h"
#include "combat/gear/GearUtility.h"
#include "combat/stats/StatData.h"
#include "progression/round_end/MatchOutcomeService.h"

namespace Challenges::Testing {
namespace {

using App::GameResult;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Keeps the sections in the order they were opened, so that a test sees which section was asked
// for and also how often.
struct FakeShopSections : Object, App::IShopSections {
    std::vector<App::ShopSection> opened;
    void OpenAt(App::ShopSection section) override { opened.push_back(section); }
};

class ChallengesServiceTest : public ChallengesTest {
protected:
    void SetUp() override {
        // The base binds the hub that the subscriptions below are tied to, so it has to run first.
        ChallengesTest::SetUp();
        // The tests count down from these ten: one match of first_serve leaves 9.
        SetBalance("ticket", 10);
        Get<IEventBus>()->Subscribe<MissionEvents::ChallengeGamePlayed>(hub, [this](const auto&) { ++played; });
        Get<IEventBus>()->Subscribe<MissionEvents::ChallengeGameWon>(hub, [this](const auto&) { ++won; });
    }

    // Counts events, not results shown: a win raises both counters, a loss this one alone, and
    // both move at the match's end, before Process.
    int played = 0;
    int won = 0;
};

TEST_F(ChallengesServiceTest, AWinGrantsItsNodeOnceAndTheLastCompletesThePath) {
    const ChallengeData& challenge = Challenge("first_serve");
    const float gold = GetBalance("gold");
    // An ASSERT, since without a recorded result the checks below would tell nothing about showing
    // one.
    ASSERT_TRUE(PlayAndReturn(challenge, GameResult::Win));
    EXPECT_EQ(GetBalance("ticket"), 9);
    Process();
    // The hub refreshing during the wait, or opening again, does not record the same result twice.
    EXPECT_FALSE(Service()->OnChallengesScreenOpened());
    Process();
    EXPECT_EQ(GetBalance("gold"), gold + 150);
    // The number of matches won on the path, which is also the zero-based index of the next one: 1
    // after the first win, and still 1 after the loss below.
    EXPECT_EQ(Save()->GetCurrentMatch(challenge.Uid), 1);
    EXPECT_EQ(Get<PlayerSave>()->GetCurrentChallengeId(), "");
    EXPECT_EQ(Service()->CurrentChallenge, nullptr);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(won, 1);

    ASSERT_TRUE(PlayAndReturn(challenge, GameResult::Lose));
    // The match's end recorded the loss; it is never shown as a win, whoever asks: it waits to be shown as a loss.
    EXPECT_EQ(played, 2);
    // Calls ProcessWin directly, because Process picks the method by GetResultToShow and would not
    // send a loss this way. The call leaves the loss in place, so the Process below can still show
    // it.
    Await(Service()->ProcessWin());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("not shown as a win")));
    EXPECT_EQ(Service()->GetResultToShow(), GameResult::Lose);
    Process();
    EXPECT_EQ(Save()->GetCurrentMatch(challenge.Uid), 1);
    EXPECT_EQ(played, 2);
    EXPECT_EQ(won, 1);

    // One match is already won, so these two are the second and third. IsLastMatchBeforeProcess
    // has to be false at match 0 and true at match 1, and it is asked while the win is recorded
    // but not yet shown.
    for (int match = 0; match < 2; ++match) {
        ASSERT_TRUE(PlayAndReturn(challenge, GameResult::Win));
        EXPECT_EQ(Service()->IsLastMatchBeforeProcess(challenge), match == 1);
        Process();
    }
    EXPECT_EQ(Save()->GetChallengeCompletedState(challenge.Uid), ChallengeCompletedState::Completed);
    // Rewards are stored under the zero-based match, so 2 is the third and last of the path.
    EXPECT_EQ(Save()->GetCollectedReward(challenge.Uid, 2)->id, "chest_wood");
    // The list covers the whole test: neither the loss nor the first two wins on this path played
    // a transition.
    EXPECT_THAT(hub->transitions, ElementsAre(TransitionStates::ChallengeComplete));
    ASSERT_EQ(GetEvents("challenges_permanent_complete").size(), 1u);
    EXPECT_EQ(GetEvents("challenges_permanent_complete")[0]["challenge_id"], "first_serve");
    EXPECT_EQ(GetEvents("challenges_permanent_complete")[0]["game_mode"], "DUEL");
    // Nothing is left to win, and the entry's difficulty still shows the last match.
    EXPECT_EQ(Service()->GetRewardForChallenge(challenge), nullptr);
    // Called for what it might log, not for its value: three matches are won, so the next index,
    // 3, lies past the end of the path.
    Service()->GetDifficultyLevelInfo(challenge);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ChallengesServiceTest, OnlyAMatchStartedFromTheHubIsCreditedToAChallenge) {
    const ChallengeData& challenge = Challenge("first_serve");
    // Back from the matchmaking leaves nothing behind for the next campaign result.
    Service()->OnPlayClicked(challenge);
    // Cancelled before the queued spend is processed. Reset then drops that spend, which is why
    // the ticket balance at the end is still 10.
    Service()->CancelMatch();
    pendingSpends->Reset();
    EXPECT_EQ(Get<PlayerSave>()->GetCurrentChallengeId(), "");
    // Set by hand, since EndMatch only concludes a match and does not start one of any mode.
    Get<GameInfo>()->GameModeTrigger = GameModeTrigger::Campaign;
    EndMatch(GameResult::Win);
    EXPECT_FALSE(Service()->OnChallengesScreenOpened());

    // A campaign match after a challenge's, even with the id still stored by a quit.
    Get<PlayerSave>()->SetCurrentChallengeID(challenge.Uid);
    EndMatch(GameResult::Win);
    EXPECT_FALSE(Service()->OnChallengesScreenOpened());
    Process();
    EXPECT_EQ(Save()->GetCurrentMatch(challenge.Uid), 0);
    EXPECT_EQ(GetBalance("ticket"), 10);
}

TEST_F(ChallengesServiceTest, TheMatchsEndRecordsTheWinSoThatARestartBeforeTheHubNeitherLosesNorRepaysIt) {
    const ChallengeData& challenge = Challenge("first_serve");
    const float gold = GetBalance("gold");
    // The steps of PlayAndReturn by hand, as that helper would also take the pending outcome and
    // open the hub, and the restart has to come before both.
    Service()->OnPlayClicked(challenge);
    pendingSpends->ProcessAllRequests();
    // The game stops between the match's end and the hub, here as at a kill on the result screen.
    Get<Main::MatchOutcomeService>()->Conclude(GameResult::Win);
    // Conclude alone has paid the 150 gold and raised both events; no hub was opened for it.
    EXPECT_EQ(GetBalance("gold"), gold + 150);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(won, 1);
    Restart();
    // SetUp bound a hub for the first run only, so the restarted one needs its own. Its flown list
    // starts empty, which lets the last check prove that no reward flew after the restart.
    hub = Scope().InstantiateAndBind<FakeHub, IChallengesHub>();
    // The outcome itself outlives the restart and can still be taken, though the challenge has
    // nothing more to record from it.
    EXPECT_TRUE(Get<Main::MatchOutcomeService>()->TakePending());
    EXPECT_FALSE(Service()->OnChallengesScreenOpened()) << "nothing is left to record or show";
    Process();
    EXPECT_EQ(Save()->GetCurrentMatch("first_serve"), 1);
    EXPECT_EQ(GetBalance("gold"), gold + 150);
    EXPECT_EQ(Get<PlayerSave>()->GetCurrentChallengeId(), "");
    EXPECT_THAT(hub->flown, IsEmpty());
}

TEST_F(ChallengesServiceTest, TheHubShowsTheEntryAsItStoodUntilItPlaysTheResult) {
    const ChallengeData& challenge = Challenge("first_serve");
    for (int match = 0; match < 2; ++match) {
        ASSERT_TRUE(PlayAndReturn(challenge, GameResult::Win));
        Process();
    }
    // The third win is recorded but not processed, so save and hub differ here: the save says
    // Completed while the hub still shows 2 matches won. Process brings the shown values up to 3
    // and Completed.
    ASSERT_TRUE(PlayAndReturn(challenge, GameResult::Win));
    EXPECT_EQ(Save()->GetChallengeCompletedState(challenge.Uid), ChallengeCompletedState::Completed);
    EXPECT_EQ(Service()->GetShownMatch(challenge.Uid), 2);
    EXPECT_NE(Service()->GetShownState(challenge.Uid), ChallengeCompletedState::Completed);
    Process();
    EXPECT_EQ(Service()->GetShownMatch(challenge.Uid), 3);
    EXPECT_EQ(Service()->GetShownState(challenge.Uid), ChallengeCompletedState::Completed);
}

TEST_F(ChallengesServiceTest, AClosedHubStillGrantsWhatItsFlightHeldAndARangeIsDrawnOnce) {
    // Flights now stay in the air until Close, which keeps ProcessWin from finishing and gives the
    // test time to look at the busy service.
    hub->holdFlights = true;
    const ChallengeData& challenge = Challenge("first_serve");
    // A path of one node, so a single win completes the challenge. Its reward is a range, 10 to 90
    // gold, which has to be turned into one amount.
    challenge.OverriddenChallengePath = {ChallengePathNode{FromAuthoredJson<RewardDataPtr>(
        Json::parse(R"({ "kind": "Currency", "Currency": "gold", "Amount": [10, 90] })"))}};
    const float gold = GetBalance("gold");
    ASSERT_TRUE(PlayAndReturn(challenge, GameResult::Win));
    // Not awaited here: the task hangs on the held flight, and only Close below lets it end.
    const Task<> processing = Service()->ProcessWin();
    Step(3);
    EXPECT_TRUE(Service()->IsBusy());
    // Play is refused while the result is recorded.
    Service()->OnPlayClicked(challenge);
    pendingSpends->ProcessAllRequests();
    // 10 less the one ticket of the first match. A second tap that got through would leave 8.
    EXPECT_EQ(GetBalance("ticket"), 9);

    hub->Close();
    Await(processing);
    // The amount drawn is read from the save and compared with the flight and the balance. If 40
    // was drawn, the save holds 40, the flight shows 40 and the gold rises by 40; a second draw
    // anywhere could make them differ.
    const int stored = Save()->GetCollectedReward(challenge.Uid, 0)->amount;
    ASSERT_EQ(hub->flown.size(), 1u);
    EXPECT_EQ(hub->flown[0].amount, stored);
    EXPECT_EQ(GetBalance("gold"), gold + static_cast<float>(stored));
    EXPECT_EQ(Save()->GetChallengeCompletedState(challenge.Uid), ChallengeCompletedState::Completed);
    EXPECT_FALSE(Service()->IsBusy());
}

TEST_F(ChallengesServiceTest, AWinIsPaidBeforeTheHubShowsItAndAGameEndedDuringTheFlightPaysItOnce) {
    hub->holdFlights = true;
    const ChallengeData& challenge = Challenge("first_serve");
    const float gold = GetBalance("gold");
    ASSERT_TRUE(PlayAndReturn(challenge, GameResult::Win));
    // The checks follow without a Step or an Await, so they see the state while the flight is
    // held.
    const Task<> processing = Service()->ProcessWin();
    EXPECT_EQ(GetBalance("gold"), gold + 150) << "paid while its flight is still in the air";
    EXPECT_EQ(Save()->GetCurrentMatch(challenge.Uid), 1);
    EXPECT_EQ(Get<PlayerSave>()->GetCurrentChallengeId(), "");

    // The game ends there; the next launch restores the match's result, and finds nothing to pay again.
    Restart();
    hub = Scope().InstantiateAndBind<FakeHub, IChallengesHub>();
    EXPECT_FALSE(Service()->OnChallengesScreenOpened());
    Process();
    EXPECT_EQ(GetBalance("gold"), gold + 150);
    EXPECT_EQ(Save()->GetCurrentMatch("first_serve"), 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ChallengesServiceTest, AMatchThatNeverBeganGivesItsTicketBackAndWaitsForNoResult) {
    const ChallengeData& challenge = Challenge("first_serve");
    Service()->OnPlayClicked(challenge);
    pendingSpends->ProcessAllRequests();
    EXPECT_EQ(GetBalance("ticket"), 9);
    // Back in the menu without a result, as after a set-up that failed.
    EXPECT_FALSE(Service()->OnChallengesScreenOpened());
    // Called twice on purpose. The first call gives the ticket back, 9 to 10, and clears the
    // current challenge; the second finds no match to give back, or the balance would be 11.
    Service()->GiveBackUnplayedMatch();
    Service()->GiveBackUnplayedMatch();
    EXPECT_EQ(GetBalance("ticket"), 10) << "once";
    EXPECT_EQ(Service()->CurrentChallenge, nullptr);
    EXPECT_EQ(Get<PlayerSave>()->GetCurrentChallengeId(), "");
    // A result that arrives after the ticket went back must find no challenge to be credited to.
    EndMatch(GameResult::Lose);
    EXPECT_FALSE(Service()->OnChallengesScreenOpened()) << "a later result is no longer this challenge's";
    EXPECT_EQ(Save()->GetCurrentMatch(challenge.Uid), 0);
}

TEST_F(ChallengesServiceTest, TwoTapsWithOneTicketPayOnceAndShortOfTicketsNothingStarts) {
    // Bound in place of a real shop, to catch the section that the service opens when tickets run
    // short.
    const auto shop = Scope().InstantiateAndBind<FakeShopSections, App::IShopSections>();
    const ChallengeData& challenge = Challenge("crowd_control");
    // Exactly the price of one match of crowd_control, as the toast below confirms.
    SetBalance("ticket", 2);
    Service()->OnPlayClicked(challenge);
    Service()->OnPlayClicked(challenge);
    pendingSpends->ProcessAllRequests();
    EXPECT_EQ(GetBalance("ticket"), 0);
    // Ends the first request, so that the next tap is refused for want of tickets and not because
    // the service is busy. The paid tickets do not come back here: the balance stays 0.
    Service()->CancelMatch();

    Service()->OnPlayClicked(challenge);
    pendingSpends->ProcessAllRequests();
    EXPECT_FALSE(Service()->IsBusy());
    EXPECT_EQ(GetBalance("ticket"), 0);
    EXPECT_EQ(Get<PlayerSave>()->GetCurrentChallengeId(), "");
    // One element: the tap without tickets opened the shop, and neither of the first two did.
    EXPECT_THAT(shop->opened, ElementsAre(App::ShopSection::Ticket));
    EXPECT_THAT(TakeInfos(), ::testing::Contains("Toast: Requires 2 tickets"));
}

TEST_F(ChallengesServiceTest, AnOpponentThatCannotBeSizedStartsNothingAndChargesNothing) {
    const ChallengeData& challenge = Challenge("brick_breaker");
    // Moves the save on directly, with no match played and no ticket spent, so the balance can be
    // compared with the full 10.
    for (int match = 0; match < 3; ++match)
        Save()->CompleteCurrentMatch(challenge.Uid);
    // Four copies of one node. The challenge's own path ends after three matches, so with three
    // won the path still offers index 3, a match that has no opponent sizes.
    challenge.OverriddenChallengePath = {4, ChallengePathNode{Challenge("first_serve").challengePath[0].Reward}};
    int requested = 0;
    Service()->MatchRequested.Subscribe(hub, [&](const ChallengeData&) { ++requested; });
    Service()->OnPlayClicked(challenge);
    pendingSpends->ProcessAllRequests();
    EXPECT_EQ(requested, 0);
    EXPECT_EQ(GetBalance("ticket"), 10);
    EXPECT_EQ(Get<PlayerSave>()->GetCurrentChallengeId(), "");
    // The mode is still unset, so the refusal came before anything was prepared for a match.
    EXPECT_EQ(Get<GameInfo>()->GameModeTrigger, std::nullopt);
    // The fixture's list is not emptied between checks, so the counts add up: one for the refused
    // tap, a second for the difficulty asked below.
    EXPECT_EQ(warnings.size(), 1u);
    // The entry shows the path's difficulty without a fault, and Easy for a challenge without one.
    Service()->GetDifficultyLevelInfo(challenge);
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(Service()->GetDifficultyLevelInfo(Challenge("daily_duel")), Combat::DifficultyLevel::Easy);
}

TEST_F(ChallengesServiceTest, TheDailyIsWonOrLostUnderTheDayItWasStartedOn) {
    // Both days name the same challenge, so only the event's id can tell their results apart in
    // the save.
    RegisterDaily("day_1", {{"challengeId", "daily_duel"}});
    const ChallengeData& daily = Challenge("daily_duel");
    ASSERT_TRUE(PlayAndReturn(daily, GameResult::Lose));
    // Ends 86,400 seconds after day_1, and is handed over while the loss is recorded but not
    // shown. The loss must stay with day_1, and day_2 must stay Locked.
    RegisterDaily("day_2", {{"challengeId", "daily_duel"}}, 1'900'086'400);
    Process();
    EXPECT_EQ(Save()->GetChallengeCompletedState("day_1"), ChallengeCompletedState::Failed);
    EXPECT_EQ(Save()->GetChallengeCompletedState("day_2"), ChallengeCompletedState::Locked);
    EXPECT_THAT(hub->transitions, ElementsAre(TransitionStates::ChallengeLost));

    // The whole balance goes on the reset, 5 to 0, which opens day_2 for play.
    SetBalance("gem", 5);
    Service()->OnResetClicked(daily);
    EXPECT_EQ(GetBalance("gem"), 0);
    EXPECT_EQ(Save()->GetChallengeCompletedState("day_2"), ChallengeCompletedState::NotCompleted);
    const float gold = GetBalance("gold");
    ASSERT_TRUE(PlayAndReturn(daily, GameResult::Win));
    Process();
    EXPECT_EQ(Save()->GetChallengeCompletedState("day_2"), ChallengeCompletedState::Completed);
    // A daily keeps its one reward at index 0, and its count of matches stays 0 even after the
    // win.
    EXPECT_EQ(Save()->GetCollectedReward("day_2", 0)->amount, 400);
    EXPECT_EQ(Save()->GetCurrentMatch("day_2"), 0);
    EXPECT_EQ(GetBalance("gold"), gold + 400);
    EXPECT_THAT(GetEvents("challenges_permanent_complete"), IsEmpty());
    EXPECT_THAT(GetEvents("challenges_timed_complete"), IsEmpty());
}

TEST_F(ChallengesServiceTest, AFinishedPathShowsItsLastOpponentWithEveryStatSized) {
    const ChallengeData& absolute = Challenge("brick_breaker");
    for (int match = 0; match < 3; ++match) {
        ASSERT_TRUE(PlayAndReturn(absolute, GameResult::Win));
        Process();
    }
    EXPECT_EQ(Save()->GetChallengeCompletedState(absolute.Uid), ChallengeCompletedState::Completed);
    EXPECT_TRUE(Save()->GetCollectedReward(absolute.Uid, 2).has_value());

    const OpponentStats opponent = Service()->GetDisplayedOpponentStats(absolute);
    const auto& hp = Assets::Get<Combat::StatData>("hp");
    // The last match's ranges, 180 to 240, rounded up for the screen.
    EXPECT_GE(opponent.At(&hp), 200.0f);
    // Asserts that each stat is present, since the At calls below rely on finding theirs.
    for (const Combat::StatData* stat : Assets::Get<Combat::StatDatabase>().PlayerStats)
        ASSERT_TRUE(opponent.Contains(stat)) << stat->Id;
    // Its own ranges for the perfect shot's bonus and the serve, not the player's.
    EXPECT_THAT(opponent.At(&Assets::Get<Combat::StatData>("bonus_attack")),
                ::testing::AllOf(::testing::Ge(8), ::testing::Le(11)));
    EXPECT_THAT(opponent.At(&Assets::Get<Combat::StatData>("service")),
                ::testing::AllOf(::testing::Ge(7), ::testing::Le(9)));
    Service()->GetDifficultyLevelInfo(absolute);
    // Covers the whole test so far, as the list is not emptied: three matches and the lookups on a
    // finished path gave no warning.
    EXPECT_THAT(warnings, IsEmpty());

    // Without a difficulty there is no opponent to show: Easy, and the player's own stats.
    Edit<ChallengeData>("first_serve").Difficulty = nullptr;
    EXPECT_EQ(Service()->GetDifficultyLevelInfo(Challenge("first_serve")), Combat::DifficultyLevel::Easy);
    // An empty set is how the service says that the player's own stats apply.
    EXPECT_EQ(Service()->GetDisplayedOpponentStats(Challenge("first_serve")).size(), 0u);
}

TEST_F(ChallengesServiceTest, APathShortenedBelowWhatWasWonStartsNothingAndChargesNothing) {
    const ChallengeData& challenge = Challenge("first_serve");
    for (int match = 0; match < 2; ++match) {
        ASSERT_TRUE(PlayAndReturn(challenge, GameResult::Win));
        Process();
    }
    // Two matches are won, so the next index is 2, while the path now has one node. The reward
    // comes from the authored path, which the override leaves as it is.
    challenge.OverriddenChallengePath = {ChallengePathNode{challenge.challengePath[0].Reward}};
    // Read after the two wins, which have already cost a ticket each: 8 of the 10 are left.
    const float tickets = GetBalance("ticket");
    int requested = 0;
    Service()->MatchRequested.Subscribe(hub, [&](const ChallengeData&) { ++requested; });
    Service()->OnPlayClicked(challenge);
    pendingSpends->ProcessAllRequests();
    EXPECT_EQ(requested, 0);
    EXPECT_EQ(GetBalance("ticket"), tickets);
    EXPECT_EQ(Get<PlayerSave>()->GetCurrentChallengeId(), "");
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ChallengesServiceTest, ANewChallengesGoldFliesFromTheCentreAndIsGrantedOnce) {
    const float gold = GetBalance("gold");
    Service()->CollectFreeCoins(Challenge("first_serve"));
    Service()->CollectFreeCoins(Challenge("smash_legends"));
    // CollectFreeCoins is not awaited, so a few frames have to pass before the balance and the
    // flights are checked. The two challenges together give 400.
    Step(2);
    EXPECT_EQ(GetBalance("gold"), gold + 100 + 300);
    EXPECT_EQ(hub->flown.size(), 2u);
}

} // namespace
} // namespace Challenges::Testing
