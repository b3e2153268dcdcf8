/*
 * Runs the started project on a clock moved by hand to check two services: one that changes the
 * quality level by frame rate, and one that restarts the game after a long pause. The level is
 * read from the engine's Quality system, and restarts are counted through the gateway's event.
 */
#include "app/shell/quality/OptimizationService.h"
#include "app/shell/restart/AppPauseListener.h"
#include "core/injection/ProjectInitializer.h"
#include "engine/render/Quality.h"
#include "engine/runtime/Application.h"
#include "game_support/GameTest.h"

namespace {

class RunTest : public Testing::ProjectTest {
protected:
    RunTest() { StartProject(); }

    // Moves the clock by one frame's length before each step, so 300 frames at 30 a second cover
    // ten seconds of game time.
    static void RunAt(int framesPerSecond, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Clock::Advance(1.0 / framesPerSecond);
            Runtime::Get().Step();
        }
    }
    static int Level() { return System<Quality>().GetLevel(); }
    static auto Gateway() { return Get<VornGames::Framework::IVornFrameworkGateway>(); }
};

TEST_F(RunTest, ASlowDeviceStepsDownOnceAnIntervalAndIsRemembered) {
    Get<OptimizationService>()->SetQualityLevel(2);
    // The level falls on the 300th slow frame, not before: 2 to 1, 1 to 0, and then it stays at 0
    // because there is no lower level.
    for (const int expected : {1, 0, 0}) {
        const int before = Level();
        RunAt(30, 299);
        EXPECT_EQ(Level(), before);
        RunAt(30, 1);
        EXPECT_EQ(Level(), expected);
    }
    Relaunch();
    StartProject();
    EXPECT_EQ(Level(), 0);
}

// Each frame counts as the whole rate below its own, so that 45.7 frames a second are as slow as the threshold of 45.
TEST_F(RunTest, ADeviceJustAboveTheThresholdCountsAsAtIt) {
    Get<OptimizationService>()->SetQualityLevel(2);
    for (int frame = 0; frame < 300; ++frame) {
        Clock::Advance(1 / 45.7);
        Runtime::Get().Step();
    }
    EXPECT_EQ(Level(), 1);
}

TEST_F(RunTest, AFastDeviceGainsOneLevelARunAndLosesNoneToARestart) {
    Get<OptimizationService>()->SetQualityLevel(0);
    // Long enough for three intervals of 300 frames, yet the level rises just once.
    RunAt(60, 1000);
    EXPECT_EQ(Level(), 1);

    Gateway()->Restart();
    // The restart does not bring the project up again here, so the test does it before running
    // more frames.
    System<ProjectInitializer>().Initialize();
    RunAt(60, 30);
    EXPECT_EQ(Level(), 1);
}

TEST_F(RunTest, OnlyALongPauseThatWasSeenToBeginRestartsTheGame) {
    int restarts = 0;
    Gateway()->OnBeforeRestart.Subscribe(Gateway(), [&] { ++restarts; });
    const auto pauseFor = [](double seconds) {
        Application::Get().OnPause.Raise(true);
        Clock::Advance(seconds);
        Application::Get().OnPause.Raise(false);
    };
    pauseFor(59.9);
    // A pause that ends without having begun must not count, even 100 seconds after the last one.
    Clock::Advance(100);
    Application::Get().OnPause.Raise(false);
    EXPECT_EQ(restarts, 0);

    // Exactly 60 seconds is already long enough.
    pauseFor(60);
    // The listener has ended with its run.
    pauseFor(60);
    EXPECT_EQ(restarts, 1);
}

} // namespace
