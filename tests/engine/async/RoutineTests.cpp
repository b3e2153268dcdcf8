/*
 * Pins down how long a coroutine started with StartRoutine lives and what ends it. Ticker supplies
 * an endless routine nested in another, so its tick count shows how many stretches ran, and Rester
 * exposes where coroutine frames are placed. A routine runs up to its first wait inside
 * StartRoutine, which is why the counts begin at 1 before any Step.
 */
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct Ticker : Component {
    int ticks = 0;
    std::function<void()> onTick = [] {};

    Routine Tick(const std::string* callersLocal) {
        while (true) {
            onTick();
            // Reads the awaiting routine's local after onTick has run, so that routine's frame
            // must still be alive even if onTick has just stopped everything.
            ticks += callersLocal->empty() ? 0 : 1;
            co_await Wait::NextFrame();
        }
    }

    Routine TickNested() {
        const std::string local = "a local long enough to live on the heap";
        co_await Tick(&local);
        // Tick never returns by itself, so a count of -1 would show that the outer routine was
        // wrongly resumed after a stop.
        ticks = -1;
    }
};

struct Rester : Component {
    std::vector<const void*> frames;

    Routine RestFor(int count) {
        // A parameter is copied into the coroutine's frame, so its address tells where the frame is.
        frames.push_back(&count);
        co_await Wait::Frames(count);
    }
};

class RoutineTest : public Testing::EngineTest {
protected:
    Ref<Node> node = Node::Create("host");
    Ref<Ticker> ticker = node->AddComponent<Ticker>();
};

TEST_F(RoutineTest, StopsWithItsHostsNodeButNotWithItsComponent) {
    const RoutineHandle routine = ticker->StartRoutine(ticker->TickNested());
    EXPECT_EQ(ticker->ticks, 1);
    ticker->SetEnabled(false);
    Step();
    EXPECT_EQ(ticker->ticks, 2);

    node->SetActive(false);
    // Starting on an inactive node is refused with one warning, and the routine's body does not
    // run at all.
    EXPECT_FALSE(ticker->StartRoutine(ticker->TickNested()).IsRunning());
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
    node->SetActive(true);
    Step();
    // Activating the node again does not revive the routine that its deactivation ended.
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, MayStopItselfFromANestedRoutineInAnyStretch) {
    // 0 stops during the first stretch, inside StartRoutine, and 2 during a later one that Step
    // resumes. The stretch under way still runs to its next wait, so the count ends one higher: 1
    // and 3.
    for (const int stopAt : {0, 2}) {
        ticker->ticks = 0;
        ticker->onTick = [&] {
            if (ticker->ticks == stopAt)
                ticker->StopAllRoutines();
        };
        ticker->StartRoutine(ticker->TickNested());
        Step(5);
        EXPECT_EQ(ticker->ticks, stopAt + 1);
    }
}

TEST_F(RoutineTest, HostedOnAnotherObjectItStillEndsWithItsOwn) {
    const Ref<Ticker> host = Node::Create("other")->AddComponent<Ticker>();
    // Counted outside the ticker, which is destroyed before the count is checked.
    int ticks = 0;
    ticker->onTick = [&] {
        if (++ticks == 2)
            node->DestroyNow();
    };
    const RoutineHandle routine = host->StartRoutine(ticker->TickNested());
    Step(5);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    const Ref<Ticker> other = node->AddComponent<Ticker>();
    ticker->StartRoutine(ticker->TickNested());
    ticker->StartRoutine(other->TickNested());
    ticker->onTick = [] { throw std::runtime_error{"broken"}; };
    Step(3);
    // The throw comes before the increment, so this count stays at the 1 from the start, while the
    // other reaches 1 + 3 = 4 although the same component hosts it.
    EXPECT_EQ(ticker->ticks, 1);
    EXPECT_EQ(other->ticks, 4);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(RoutineTest, AnEndedRoutinesFrameServesTheNextOne) {
    const Ref<Rester> rester = node->AddComponent<Rester>();
    rester->StartRoutine(rester->RestFor(1));
    rester->StartRoutine(rester->RestFor(1));
    Step(2);
    // A rest at every hit of a match would otherwise ask the system for memory each time.
    rester->StartRoutine(rester->RestFor(1));
    ASSERT_THAT(rester->frames, SizeIs(3));
    // Both rests were under way at once, so they could not share a frame. Both have ended by the
    // third start, which may take either place.
    EXPECT_NE(rester->frames[0], rester->frames[1]);
    EXPECT_TRUE(rester->frames[2] == rester->frames[0] || rester->frames[2] == rester->frames[1]);
}

} // namespace
