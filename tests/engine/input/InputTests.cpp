/*
 * Feeds presses, moves and releases to the input system between frames and checks what a frame
 * makes of them. Input only queues up until Step runs a frame, so the tests look at the fingers or
 * at the notes in heard after stepping. The handlers set up by the fixture write those notes.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct InputTest : Testing::EngineTest {
    InputTest() {
        input.OnFingerDown.Subscribe(&input, [this](const Finger& finger) { Note("down", finger); });
        input.OnFingerUp.Subscribe(
            &input, [this](const Finger& finger) { Note(finger.isCancelled ? "cancelled" : "up", finger); });
    }

    void Note(std::string_view what, const Finger& finger) {
        heard.push_back(fmt::format("{} {} at {}", finger.id, what, finger.position.x));
    }

    // Empties heard as well, so each call returns the events of its own frame alone.
    std::vector<std::string> HearOneFrame() {
        Step();
        return std::exchange(heard, {});
    }

    Input& input = System<Input>();
    std::vector<std::string> heard;
};

TEST_F(InputTest, AFingerKnowsWhereItStartedAndWhereItWasAFrameAgo) {
    input.Press({10, 10});
    Step();
    input.Move({20, 10});
    Step();
    input.Move({25, 10});
    input.Release({50, 30});
    Step();

    ASSERT_EQ(input.GetFingers().size(), 1u);
    const Finger finger = input.GetFingers()[0];
    EXPECT_TRUE(finger.isReleased);
    EXPECT_EQ(finger.startPosition, Vec2(10, 10));
    // Measured from the end of the frame before, at (20, 10), to (50, 30). The stop at (25, 10)
    // fell within the frame and leaves no trace.
    EXPECT_EQ(finger.GetDelta(), Vec2(30, 20));
    Step();
    EXPECT_THAT(input.GetFingers(), IsEmpty());
}

// Six inputs arrive before the first frame, yet each down and each up gets a frame to itself.
TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeen) {
    for (const float x : {1.0f, 2.0f}) {
        input.Move({x, 0});
        input.Press({x, 0});
        input.Release({x, 0});
    }
    for (const char* expected : {"0 down at 1", "0 up at 1", "0 down at 2", "0 up at 2"})
        EXPECT_THAT(HearOneFrame(), ElementsAre(expected));
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    input.isMultiTouchEnabled = false;
    input.Press({1, 0}, 1);
    input.Press({2, 0}, 2);
    EXPECT_THAT(HearOneFrame(), ElementsAre("1 down at 1"));

    input.isMultiTouchEnabled = true;
    // Finger 2 was turned away when it pressed, so its release goes unheard even now.
    input.Release({2, 0}, 2);
    input.Press({3, 0}, 3);
    EXPECT_THAT(HearOneFrame(), ElementsAre("3 down at 3"));

    input.CancelTouches();
    // The cancelling has already ended finger 3, so this release must not end it twice.
    input.Release({3, 0}, 3);
    EXPECT_THAT(HearOneFrame(), ElementsAre("1 cancelled at 1", "3 cancelled at 3"));
    EXPECT_THAT(HearOneFrame(), IsEmpty());
}

} // namespace
} // namespace Engine
