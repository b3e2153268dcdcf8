/*
 * Tests tasks, the coroutines that yield a result, a failure or a cancellation. After gives a
 * timed task that can fail, and Service a member task that waits at a gate the test opens through
 * a TaskSource. Step and RunFor move frames and time along, while Await drives a task to its end
 * and rethrows its failure. Several checks deliberately come before any Step, to show that the
 * effect happens inside the call itself.
 */
#include "engine/async/Worker.h"
#include "engine/runtime/MainThread.h"
#include "support/EngineTest.h"

#include <thread>

namespace {

using testing::ElementsAre;
using TaskTest = Testing::EngineTest;
using Trace = std::vector<std::string>;

Task<int> After(double seconds, int value, CancellationToken token = {}) {
    co_await Wait::Seconds(seconds, token);
    if (value < 0)
        throw std::runtime_error{"negative"};
    co_return value;
}

struct Service : Object {
    std::string name = "a name long enough to live on the heap";

    Task<> Work(Trace* trace, Task<> gate) {
        // Reads the service's name while the coroutine is being torn down, so a cancelled task
        // must be cleaned up before its object's memory goes.
        const ScopeExit note{[&] { trace->push_back("cleaned up " + name.substr(0, 6)); }};
        trace->push_back("began");
        co_await gate;
        trace->push_back("went on");
    }
};

TEST_F(TaskTest, StartsAtOnceAndResumesInsideTheCompletion) {
    Trace trace;
    const TaskSource<> gate;
    const auto service = Make<Service>();
    const Task<> work = service->Work(&trace, gate.GetTask());
    EXPECT_THAT(trace, ElementsAre("began"));
    // No Step follows: the rest of Work runs inside Complete.
    gate.Complete();
    EXPECT_THAT(trace, ElementsAre("began", "went on", "cleaned up a name"));
    EXPECT_TRUE(work.HasSucceeded());
}

TEST_F(TaskTest, ThatOutlivesItsObjectIsCancelledThatFrameAndNeverGoesOn) {
    // Opening the gate after the object has gone, but before the next frame, must not let the task
    // go on either.
    for (const bool gateOpens : {false, true}) {
        Trace trace;
        const TaskSource<> gate;
        auto service = Make<Service>();
        const Task<> work = service->Work(&trace, gate.GetTask());
        // Taken while the service still exists; the token stays usable after the object is gone.
        const CancellationToken token = service->GetDestroyToken();
        service.Reset();
        if (gateOpens)
            gate.Complete();
        Step();
        EXPECT_THAT(trace, ElementsAre("began", "cleaned up a name"));
        EXPECT_TRUE(work.IsCancelled());
        EXPECT_TRUE(token.IsCancelled());
    }
}

TEST_F(TaskTest, AFailureGoesToWhoeverAwaitsItAndOtherwiseToTheLog) {
    EXPECT_THROW(Await(After(0.1, -1)), std::runtime_error);
    Step();
    // The failure was already handed to the awaiting caller, so it must not be logged as well.
    EXPECT_THAT(TakeErrors(), ElementsAre());

    After(0.1, -1).Forget();
    RunFor(0.2);
    EXPECT_THAT(TakeErrors(), ElementsAre("negative"));
}

TEST_F(TaskTest, CancellingALinkedTokenEndsItsWaitsInsideTheCall) {
    const CancellationSource outer;
    // The second, empty token is accepted and leaves the link to the first one working.
    const auto linked = CancellationSource::LinkedTo({outer.GetToken(), {}});
    const Task<int> task = After(10, 1, linked.GetToken());
    outer.Cancel();
    EXPECT_TRUE(task.IsCancelled());
    // A wait begun with an already cancelled token ends at once.
    EXPECT_TRUE(After(10, 1, linked.GetToken()).IsCancelled());
}

TEST_F(TaskTest, ATimeOutEndsTheWaitAndNotTheWork) {
    // The work needs 2 seconds in all. The first limit passes at 1 and the second at 1.5, and the
    // last would pass at 2.5, so the work finishes in time with its value intact.
    const Task<int> work = After(2, 7);
    EXPECT_THROW(Await(work.WithTimeout(1)), TimeoutError);
    EXPECT_FALSE(Await(work.EndsWithin(0.5)));
    EXPECT_EQ(Await(work.WithTimeout(1)), 7);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskEvenAfterOneHasFailed) {
    // Results come in the order of the tasks given, not in the order they finish: the second ends
    // first here.
    EXPECT_THAT(Await(WhenAll(std::vector{After(0.2, 1), After(0.1, 2)})), ElementsAre(1, 2));

    const Task<int> slow = After(1, 1);
    EXPECT_THROW(Await(WhenAll(std::vector{After(0.1, -1), slow})), std::runtime_error);
    // The failure came after 0.1 seconds, yet it was only thrown once the slow task had finished.
    EXPECT_TRUE(slow.HasSucceeded());
}

TEST_F(TaskTest, ASourceThatIsDroppedCancelsItsTask) {
    // The temporary source dies at the end of this statement without having completed its task.
    const Task<int> task = TaskSource<int>{}.GetTask();
    Step();
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(TaskTest, OnlyScaledWaitsStandStillAtATimeScaleOfZero) {
    Time::SetTimeScale(0);
    // With an interval of zero as well, fixed steps must neither come due nor keep a frame from
    // ending.
    Time::SetFixedDeltaTime(0);
    const Task<> scaled = ToTask(Wait::Seconds(0.1));
    const Task<> fixed = ToTask(Wait::FixedStep());
    const Task<> real = ToTask(Wait::RealSeconds(0.1));
    const Task<> frames = ToTask(Wait::Frames(3));
    Step(2);
    EXPECT_FALSE(frames.IsDone());
    Step();
    EXPECT_TRUE(frames.IsDone());
    RunFor(1);
    EXPECT_TRUE(real.IsDone());
    EXPECT_FALSE(scaled.IsDone() || fixed.IsDone());
}

TEST_F(TaskTest, OtherThreadsReportBackOnTheMainThread) {
    EXPECT_FALSE(Await(RunOnWorker([] { return MainThread::IsCurrent(); })));

    bool ranOnMain = false;
    // Joining at once guarantees that the callback is queued before Step, which then runs it on
    // the main thread.
    std::jthread{[&] { MainThread::Post([&] { ranOnMain = MainThread::IsCurrent(); }); }}.join();
    Step();
    EXPECT_TRUE(ranOnMain);
}

} // namespace
