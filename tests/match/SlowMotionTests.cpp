/*
 * Steps frames through slow motion, pauses and competing requests, and checks the resulting time
 * scale and the callbacks.
 */
#include "match/time/TimeScaleManager.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

class SlowMotion : public Testing::EngineTest {
protected:
    const TimeScaleData dip{.TimeScale = 0.2f, .EnterDuration = 0.5f, .HasExit = true, .ExitDelay = 3};
};

TEST_F(SlowMotion, RunsOnRealTimeAndWaitsOutAPause) {
    dip.Play();
    Step(60);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 0.2f);
    EXPECT_FLOAT_EQ(Time::GetFixedDeltaTime(), 0.004f);

    TimeScaleManager::Instance().SetPaused(true);
    Step(600);
    EXPECT_EQ(Time::GetTimeScale(), 0);

    TimeScaleManager::Instance().SetPaused(false);
    // Without the pause, 200 frames have now passed and the dip still holds; by 280 it is over.
    // The 600 paused frames must not count.
    Step(140);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 0.2f);
    Step(80);
    EXPECT_EQ(Time::GetTimeScale(), 1);
}

TEST_F(SlowMotion, AWeightierRequestLeavesNobodyWaitingAndEndsWithItsScene) {
    int callbacks = 0;
    const Callback<> count{Owner::Process(), [&] { ++callbacks; }};
    dip.Play({count, count});
    Step(5);

    TimeScaleData{.Priority = 1, .TimeScale = 0.5f}.Play();
    // Both callbacks of the replaced request are called at once. The later checks make sure that
    // neither comes a second time.
    EXPECT_EQ(callbacks, 2);
    Step(400);
    EXPECT_EQ(Time::GetTimeScale(), 0.5f);

    TimeScaleManager::Instance().GetNode().DestroyNow();
    EXPECT_EQ(Time::GetTimeScale(), 1);
    EXPECT_EQ(callbacks, 2);
}

} // namespace
} // namespace Game
