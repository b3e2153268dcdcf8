/*
 * Plays the tutorial from its first lesson to the start of the first match, and tests the rules of
 * its lessons on their own. The lesson tests feed plain numbers to the lesson objects without a
 * scene. The scene tests load the tutorial for a new player and steer, swing and tap through the
 * input system, while the dummy's smashes are dealt to it directly. Finishing and skipping the
 * tutorial both end in the same check of what the first match is told. The gesture test has a
 * fixture of its own, because its setting has to be changed before the scene loads.
 */
#include "app/configs/GameConfigs.h"
#include "app/prefs/ISavableDataFactory.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/state/GameInfo.h"
#include "combat/stats/StatData.h"
#include "engine/debug/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/platform/window/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"
#include "game_support/GameTest.h"
#include "match/agents/AgentManager.h"
#include "match/input/PlayerShootInputController.h"
#include "menu/tutorial/TutorialLessons.h"
#include "menu/tutorial/arena/TutorialBallManager.h"
#include "menu/tutorial/screens/TutorialScreen.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "world/modes/ModeData.h"

namespace {

using namespace Main;

TEST(TutorialLessons, SteeringCountsOnlyWhileTheStickIsPushedWellOver) {
    MoveLesson lesson{1};
    // The squared length is 0.25 + 0.25 = 0.5, and the push has to be above that. The next one,
    // 0.8 straight up, gives 0.64 and counts for its full 0.6 seconds.
    lesson.Advance({0.5f, 0.5f}, 0.6f);
    EXPECT_EQ(lesson.GetProgress(), 0) << "exactly half of the squared length is not enough";
    lesson.Advance({0, 0.8f}, 0.6f);
    lesson.Advance({}, 5);
    EXPECT_FLOAT_EQ(lesson.GetProgress(), 0.6f) << "letting go holds the meter where it is";
    EXPECT_FALSE(lesson.IsDone());
    // Direction does not matter, only length: 0.4 more seconds bring the meter to 1, the lesson's
    // goal.
    lesson.Advance({-1, 0}, 0.4f);
    EXPECT_TRUE(lesson.IsDone());
}

TEST(TutorialLessons, TheDummyReturnsTheFirstBallTwiceAndLaterOnesOnceAndFallsAtTheLastSmash) {
    // Three smashes end the lesson, and the dummy returns the first ball twice.
    DummyLesson lesson{3, 2};
    // Whether it swings back at each arrival of the ball, and whether each smash ends the lesson.
    std::vector<bool> swings;
    const auto arrive = [&] {
        // Noted before the return is counted, so each entry tells what the dummy does with the
        // ball that is just arriving. The first two arrivals use up its two returns and the third
        // finds it unarmed.
        swings.push_back(lesson.IsDummyArmed());
        if (lesson.IsDummyArmed())
            lesson.CountDeflect();
    };
    arrive(), arrive(), arrive();
    EXPECT_FALSE(lesson.CountSmash());
    // A new ball arms it again until its first return.
    lesson.ResetDeflects();
    // One return is all that a later ball gets. The two extra counts must not arm the dummy again.
    lesson.CountDeflect();
    lesson.CountDeflect();
    lesson.CountDeflect();
    EXPECT_EQ(swings, (std::vector{true, true, false}));
    EXPECT_FALSE(lesson.IsDummyArmed());
    // The second smash. The one before ResetDeflects still counts, so a new ball resets the
    // returns but not the smashes.
    EXPECT_FALSE(lesson.CountSmash());
    EXPECT_TRUE(lesson.CountSmash());
    EXPECT_FALSE(lesson.CountSmash()) << "only the smash that reaches the count ends it";
}

/// The tutorial's own scene, for a player who has just arrived, played with a finger on the real joystick.
class TutorialTest : public Testing::ProjectTest {
protected:
    TutorialTest() {
        StartProject();
        Scenes::Load("TutorialScene");
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return from the
        // function and cannot be used in a constructor.
        EXPECT_TRUE(RunUntil([] {
            const Ref<TutorialScreen> opened = Scenes::FindFirst<TutorialScreen>();
            return opened && IsShown(opened->GetMoveView());
        }));
    }

    // Looked up anew at each call, so it needs an open tutorial scene, which the constructor waits
    // for.
    static TutorialScreen& screen() { return *Scenes::FindFirst<TutorialScreen>(); }
    template <class T>
    static bool IsShown(const Ref<T>& part) {
        return part->GetNode().IsActiveInHierarchy();
    }

    // Halfway across the display and a quarter along its height: (500, 500) on a display of 1000
    // by 2000.
    static Vec2 GetStick() { return Vec2{System<Display>().GetSize()} * Vec2{0.5f, 0.25f}; }

    /// A finger pushes the joystick that far to the right, and holds it there.
    void Steer(float pixels, double seconds) {
        Input& input = System<Input>();
        input.Press(GetStick());
        // The press gets a frame of its own, so the move that follows is read as a drag from the
        // stick's centre.
        Step();
        input.Move(GetStick() + Vec2{pixels, 0});
        RunFor(seconds);
        input.Release(GetStick() + Vec2{pixels, 0});
        Step();
    }

    /// Then waits out the swing and its cooldown.
    void Swing() {
        // Pressed and released at the same point, a frame apart: a tap without any steering.
        System<Input>().Press(GetStick());
        Step();
        System<Input>().Release(GetStick());
        RunFor(0.8);
    }

    std::vector<std::string> GetTutorialEvents(std::string_view name) const {
        std::vector<std::string> ids;
        for (const Json& event : GetEvents(name))
            ids.push_back(event.at("tutorial_id"));
        return ids;
    }

    /// What the first match is told, however the tutorial was left.
    void ExpectFirstMatch() {
        // The cleared flag marks the hand-over, so the checks below wait for it. A failure here
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return !Get<PlayerSave>()->IsNewPlayer; }));
        const GameInfo& info = *Get<GameInfo>();
        const TourData& tour = *Get<Progression::RewardPathUnlockInfo>()->GetLastTourUnlocked();
        EXPECT_FALSE(info.Outcome);
        EXPECT_EQ(info.GameModeTrigger, GameModeTrigger::Campaign);
        EXPECT_FLOAT_EQ(info.AiSkillLevel, 0.05f);
        EXPECT_EQ(info.WinRewards.size(), tour.WinRewards.size());
        EXPECT_EQ(info.LogoIcon, tour.Logo);
        EXPECT_EQ(info.SpecialBallChance, tour.SpecialBallChance);
        // The model player's stats are drawn afresh for each question, so only their presence can be compared.
        for (const Combat::StatData* stat : Assets::Get<Combat::StatDatabase>().PlayerStats)
            EXPECT_TRUE(info.OpponentStats.Contains(stat)) << stat->GetAssetName();
        EXPECT_EQ(Get<PlayerSave>()->GetSelectedMode(), Assets::Get<Game::ModeDatabase>().Default->Id);
        // The 0 is what Get returns when nothing is stored, so a 1 shows that the attempt was
        // really written.
        EXPECT_EQ(Get<ISavableDataFactory>()->Create("attempt_count", 0).Get(), 1);
        EXPECT_EQ(GetEvents("player_state").size(), 1);
        EXPECT_TRUE(RunUntil([] { return Scenes::GetActive().GetName() == "ClassicScene"; }));
    }
};

TEST_F(TutorialTest, EachLessonEndsOnceDoneAndTheLastSmashFellsTheDummyAndOpensTheFirstMatch) {
    // Held for longer than the 2 seconds that are enough below, so only the weak push can be the
    // reason that nothing happens.
    Steer(1, 3);
    EXPECT_TRUE(IsShown(screen().GetMoveView())) << "a stick that is barely pushed counts for nothing";
    Steer(300, 2);
    ASSERT_TRUE(RunUntil([] { return IsShown(screen().GetReleaseView()); }));
    EXPECT_EQ(GetTutorialEvents("tutorial_end"), (std::vector<std::string>{"0_tutorial_move"}));

    // The lesson takes three swings: after two the release view is still there, and the third
    // brings the counter.
    Swing();
    Swing();
    EXPECT_TRUE(IsShown(screen().GetReleaseView()));
    Swing();
    ASSERT_TRUE(RunUntil([] { return IsShown(screen().GetTutorialCounter()); }));
    EXPECT_EQ(screen().GetTutorialCounter()->GetCheckmarks().size(), 3);

    // The smashes are the ball's; whether the player can land them is the match's own business.
    const auto balls = Get<TutorialBallManager>();
    // Waits for a ball to be in play, so that finding none after the last smash means they were
    // removed.
    ASSERT_TRUE(RunUntil([&] { return !balls->GetActiveBalls().empty(); }));
    Game::AgentController& dummy = Get<Game::AgentManager>()->GetAgentById(1);
    const Game::DamageInfo smash{.DamagePoints = 5, .DamageType = Game::DamageType::Smashed};
    // Two of the three smashes: each ticks a box, but neither hurts the dummy in spite of its 5
    // damage points.
    dummy.Hit(smash);
    dummy.Hit(smash);
    EXPECT_TRUE(dummy.IsAlive()) << "the dummy takes no damage before its last smash";
    EXPECT_EQ(screen().GetTutorialCounter()->GetCompletedCount(), 2);
    dummy.Hit(smash);
    EXPECT_FALSE(dummy.IsAlive());
    EXPECT_TRUE(balls->GetActiveBalls().empty());
    // The player's shooting is switched off together with the dummy's fall, before the dialog
    // appears.
    EXPECT_FALSE(
        Get<Game::AgentManager>()->Current->GetNode().GetComponent<Game::PlayerShootInputController>()->IsEnabled());

    ASSERT_TRUE(RunUntil([] { return IsShown(screen().GetTutorialDialog()); }));
    EXPECT_FALSE(IsShown(screen().GetTutorialCounter()));
    EXPECT_EQ(GetTutorialEvents("tutorial_start"),
              (std::vector<std::string>{"0_tutorial_move", "1_tutorial_release", "2_tutorial_dummy"}));
    EXPECT_TRUE(Get<PlayerSave>()->IsNewPlayer) << "nothing is stored before the tutorial hands over";
    RunFor(1);
    // The tap goes through the input system at the button's place on screen, instead of calling
    // Click on it.
    const Vec2 play = UiQuery::GetTapPoint(*screen().GetNode().Find("continueButton"));
    System<Input>().Press(play);
    Step();
    System<Input>().Release(play);
    ExpectFirstMatch();
}

TEST_F(TutorialTest, SkippingFromTheDebugConsoleLeavesForTheSameFirstMatch) {
    // No lesson has been played at this point, yet the rewards, mode, attempt count and event have
    // to match those of a finished tutorial.
    System<DebugConsole>().Find("Tutorial/Skip")->write("");
    ExpectFirstMatch();
}

TEST_F(TutorialTest, TheCounterReplacesItsBoxesAndTicksNoneBeyondTheLast) {
    TutorialCounterController& counter = *screen().GetTutorialCounter();
    counter.SetCount(3);
    // The list has to be empty at once, before the frame that follows.
    counter.SetCount(0);
    EXPECT_TRUE(counter.GetCheckmarks().empty());
    Step();
    counter.SetCount(2);
    counter.CompleteNext();
    counter.CompleteNext();
    // One more than there are boxes. It must be ignored, leaving the count at 2.
    counter.CompleteNext();
    EXPECT_EQ(counter.GetCompletedCount(), 2);
    // Inactive boxes are counted too, so any that were left over from the first three would show
    // up here.
    EXPECT_EQ(counter.GetNode().GetComponentsInChildren<TutorialCheckmarkController>(Inactive::Include).size(), 2);
}

class TutorialHintTest : public Testing::ProjectTest {
protected:
    TutorialHintTest() { StartProject(); }
};

TEST_F(TutorialHintTest, TheSwingLessonShowsTheGestureThatIsInUse) {
    for (const bool swipes : {true, false}) {
        // Set before the scene loads, so that the screen opens with the setting already in place.
        Get<GameConfigs>()->GetData().gameSettings.swipeEnabled = swipes;
        Scenes::Load("TutorialScene");
        Step();
        Ref<TutorialScreen> screen;
        // The assignment keeps the screen that was found, and the && stops the search from asking
        // an empty reference whether it is open.
        ASSERT_TRUE(RunUntil([&] { return (screen = Scenes::FindFirst<TutorialScreen>()) && screen->IsOpened(); }));
        Step();
        EXPECT_EQ(screen->GetNode().Find("swipeGroup")->IsActive(), swipes);
        EXPECT_EQ(screen->GetNode().Find("releaseGroup")->IsActive(), !swipes);
    }
}

} // namespace
