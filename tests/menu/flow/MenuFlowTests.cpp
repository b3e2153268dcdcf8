/*
 * Follows the player through the menu scene: arriving with or without a match result, searching
 * for a match, backing out and returning from a challenge. A test first prepares the saves or
 * concludes a match, then loads the menu, which reads what was left for it. Services and saves
 * live on from one load to the next, so loading twice shows whether something is applied only
 * once. The screens are reached through the frame that LoadMenu fetches, so IsOpen and PressPlay
 * need a loaded menu.
 */
#include "app/shell/saves/DifficultySave.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/state/GameInfo.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "challenges/ChallengesService.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"
#include "menu/landing/MainMenuScreen.h"
#include "menu/main/MainController.h"
#include "menu/matchmaking/MatchmakingScreen.h"
#include "menu/navigation/NavbarScreen.h"
#include "menu/transitions/TransitionView.h"
#include "progression/round_end/MatchOutcomeService.h"

namespace {

using namespace Main;

/// The menu scene over all the real services, as a match leaves it.
class MenuFlow : public Testing::ProjectTest {
protected:
    MenuFlow() {
        StartProject();
        // Past the tutorial.
        Get<PlayerSave>()->ClearIsNewPlayer();
    }

    void LoadMenu() {
        Await(Scenes::Load("MainScene").done);
        Step();
        // Fetched again on every load, so the tests look at the frame that belongs to the menu
        // just loaded. An error logged by then fails the test that loaded it.
        frame = Get<UIFrame>();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }

    void FinishMatch(GameResult result) {
        // The trigger is set first, so that the match is concluded as a campaign one.
        Get<GameInfo>()->GameModeTrigger = GameModeTrigger::Campaign;
        Get<MatchOutcomeService>()->Conclude(result);
    }

    bool IsOpen(std::type_index screen) const { return frame->IsOpened(screen); }

    void PressPlay() {
        frame->Get<MainMenuScreen>()->OnPlay.Raise();
        // The screens change once the transition covers the view; the extra 0.1 seconds carry the
        // run past that moment.
        RunFor(TransitionView::CoverSeconds + 0.1);
    }

    Ref<UIFrame> frame;
};

TEST_F(MenuFlow, AStartWithNoResultLandsOnTheMainMenuAndTouchesNothing) {
    LoadMenu();
    EXPECT_TRUE(IsOpen(typeid(MainMenuScreen)));
    EXPECT_TRUE(IsOpen(typeid(NavbarScreen)));
    EXPECT_EQ(Get<PlayerSave>()->GetWinStreak(), 0);
}

TEST_F(MenuFlow, TheRoundEndsOnTheLandingScreenEvenIfTheCalendarNeverComes) {
    FinishMatch(GameResult::Win);
    LoadMenu();
    // The round's end is still waiting for the calendar here. When the wait runs out, the main
    // menu opens without it.
    EXPECT_FALSE(IsOpen(typeid(MainMenuScreen)));
    RunFor(MainController::CalendarWaitSeconds + 0.1);
    EXPECT_TRUE(IsOpen(typeid(MainMenuScreen)));
    EXPECT_FALSE(Get<GameInfo>()->Outcome);
    EXPECT_EQ(Get<PlayerSave>()->GetWinStreak(), 1);
}

TEST_F(MenuFlow, AResultLeftInTheSaveIsAppliedOnce) {
    // Written to the save instead of GameInfo, as if the game had been closed before the result
    // was applied.
    Get<PlayerSave>()->SetGameModeTrigger(GameModeTrigger::Campaign);
    Get<PlayerSave>()->SetPendingGameResult(GameResult::Win);
    LoadMenu();
    EXPECT_FALSE(Get<PlayerSave>()->GetPendingGameResult());
    RunFor(MainController::CalendarWaitSeconds + 0.1);
    // A result applied again by this second load would make the streak 2.
    LoadMenu();
    RunFor(MainController::CalendarWaitSeconds + 0.1);
    EXPECT_EQ(Get<PlayerSave>()->GetWinStreak(), 1);
}

TEST_F(MenuFlow, ALossLeftInTheSaveByAnEarlierRunCapsNoTour) {
    Get<PlayerSave>()->SetGameModeTrigger(GameModeTrigger::Campaign);
    Get<PlayerSave>()->SetPendingGameResult(GameResult::Lose);
    LoadMenu();
    RunFor(MainController::CalendarWaitSeconds + 0.1);
    // Compared as raw text, so that a cap for any tour would show. The save was given a trigger
    // and a result, but no tour that the loss could belong to.
    EXPECT_EQ(Get<DifficultySave>()->GetRawSave(), R"({"SkillRangeCaps":{}})");
}

TEST_F(MenuFlow, BackFromMatchmakingLeavesNothingOfTheAbandonedMatch) {
    LoadMenu();
    PressPlay();
    ASSERT_TRUE(IsOpen(typeid(MatchmakingScreen)));
    EXPECT_FALSE(IsOpen(typeid(NavbarScreen)));
    const Ref<GameInfo> gameInfo = Get<GameInfo>();
    EXPECT_FALSE(gameInfo->WinRewards.empty());
    // Set by hand, so that going back has a value to reset and the check below can fail.
    gameInfo->RespawnWithAd = true;

    frame->Get<MatchmakingScreen>()->GetBackButton().Click();
    RunFor(TransitionView::CoverSeconds + 0.1);
    EXPECT_FALSE(IsOpen(typeid(MatchmakingScreen)));
    EXPECT_TRUE(IsOpen(typeid(MainMenuScreen)));
    EXPECT_TRUE(IsOpen(typeid(NavbarScreen)));
    EXPECT_TRUE(gameInfo->WinRewards.empty());
    EXPECT_FALSE(gameInfo->IsTraining);
    EXPECT_FALSE(gameInfo->RespawnWithAd);
    EXPECT_FALSE(gameInfo->GameModeTrigger);
    EXPECT_THAT(TakeInfos(), testing::Contains("Matchmaking cancelled"));

    // A second search starts afresh, with its way back.
    PressPlay();
    EXPECT_TRUE(frame->Get<MatchmakingScreen>()->GetBackButton().GetNode().IsActiveInHierarchy());
}

TEST_F(MenuFlow, AChallengesMatchPlaysInItsModeAndLeavesThePlayersPickAsItWas) {
    const Ref<Challenges::ChallengesService> challenges = Get<Challenges::ChallengesService>();
    const auto& classicChallenge = Assets::Get<Challenges::ChallengeData>("first_serve");
    // Deliberately not the challenge's own mode, which is classic, so that the swap and the return
    // are both visible.
    Get<PlayerSave>()->ChangeMode("deathmatch");
    LoadMenu();
    challenges->OnPlayClicked(classicChallenge);
    challenges->LoadMatch();
    EXPECT_EQ(Get<PlayerSave>()->GetSelectedMode(), "classic") << "the match's screens name its mode";
    RunFor(0.5);
    // The result goes through Conclude, and the menu then has to give the pick back even though
    // the match was lost.
    Get<GameInfo>()->GameModeTrigger = GameModeTrigger::Challenges;
    Get<MatchOutcomeService>()->Conclude(GameResult::Lose);
    LoadMenu();
    EXPECT_EQ(Get<PlayerSave>()->GetSelectedMode(), "deathmatch");

    // The default mode, picked by never picking another, comes back as it was too.
    Get<PlayerSave>()->ChangeMode("");
    // Lets the round's end of the lost match run out before the next challenge starts.
    RunFor(MainController::CalendarWaitSeconds + 0.1);
    challenges->OnPlayClicked(classicChallenge);
    challenges->LoadMatch();
    RunFor(0.5);
    // This time no result was concluded, so coming back to the menu must be enough to restore the
    // pick.
    LoadMenu();
    EXPECT_EQ(Get<PlayerSave>()->GetSelectedMode(), "classic");
    LoadMenu();
    EXPECT_EQ(Get<PlayerSave>()->GetSelectedMode(), "classic") << "given back once";
}

TEST_F(MenuFlow, AnOverriddenTitleServesOneSearchOnly) {
    LoadMenu();
    const Ref<MatchmakingScreen> matchmaking = frame->Get<MatchmakingScreen>();
    const auto title = [&] { return matchmaking->GetNode().Find("titleText")->GetComponent<Label>()->GetPlainText(); };
    // Given before the search starts. Going back uses it up, so the second search falls back to
    // "Training".
    matchmaking->OverrideTitleText("Duel");
    PressPlay();
    RunFor(0.5);
    EXPECT_EQ(title(), "Duel");
    matchmaking->GetBackButton().Click();
    RunFor(TransitionView::CoverSeconds + 0.1);
    PressPlay();
    RunFor(0.5);
    EXPECT_EQ(title(), "Training");
}

TEST_F(MenuFlow, ANewPlayerBackFromAMatchGoesStraightIntoTraining) {
    Get<PlayerSave>()->IsNewPlayer = true;
    FinishMatch(GameResult::Lose);
    LoadMenu();
    RunFor(0.5);
    EXPECT_TRUE(IsOpen(typeid(MatchmakingScreen)));
    EXPECT_FALSE(IsOpen(typeid(NavbarScreen)));
    EXPECT_FALSE(Get<PlayerSave>()->IsNewPlayer);
    const Ref<MatchmakingScreen> matchmaking = frame->Get<MatchmakingScreen>();
    // This match cannot be backed out of, unlike a search started with the play button.
    EXPECT_FALSE(matchmaking->GetBackButton().GetNode().IsActiveInHierarchy());
    EXPECT_EQ(matchmaking->GetNode().Find("titleText")->GetComponent<Label>()->GetPlainText(), "Training");
}

} // namespace
