/*
 * Checks waits, routines, frame hooks, loop edits and work handed to the main thread. Time moves
 * when a test steps frames or advances the clock, and callbacks leave a word in the log, so the
 * log shows what ran and in which order. Taking the infos empties that record, and each later
 * check sees just what came since.
 */
#include "../CoreTest.h"
#include "core/toolbox/timing/AnimatorExtensions.h"
#include "core/toolbox/timing/Lifecycle.h"
#include "core/toolbox/timing/MainThreadDispatcher.h"
#include "core/toolbox/timing/PlayerLoopExtensions.h"
#include "core/toolbox/timing/WaitExtensions.h"

namespace {

using namespace std::chrono_literals;

struct TimingTest : CoreTest {
    Ref<Component> host = Node::Create("Host")->AddComponent<Component>();

    static std::function<void()> Say(const char* word) {
        return [word] { Log::Info("{}", word); };
    }
};

TEST_F(TimingTest, WaitsCallBackOnTheirOwnClocksWhileTheirOwnerIsActive) {
    Time::SetTimeScale(0.5f);
    WaitExtensions::WaitForSeconds(host.Get(), 1, Say("scaled"));
    WaitExtensions::WaitForSecondsRealtime(host.Get(), 1, Say("real"));
    WaitExtensions::WaitUntil(host.Get(), [] { return Time::GetFrameCount() >= 5; }, Say("until"));
    WaitExtensions::WaitForFrames(host.Get(), 2, Say("two frames"));
    WaitExtensions::WaitForFrames(host.Get(), 1, nullptr);
    WaitExtensions::WaitForFrames(host.Get(), 0, Say("at once"));
    Step();
    EXPECT_THAT(TakeInfos(), ElementsAre("at once"));
    // At half speed 1.5 real seconds are 0.75 scaled ones, so "real" has come and "scaled" is
    // still pending.
    RunFor(1.5);
    EXPECT_THAT(TakeInfos(), ElementsAre("two frames", "until", "real"));

    host->GetNode().SetActive(false);
    // This second would bring the scaled clock to 1.25, past the wait's end; the inactive host is
    // what keeps "scaled" silent.
    RunFor(1);
    EXPECT_THAT(TakeInfos(), IsEmpty());
}

// Mixes a long timed wait, which inline execution can skip, with a task, which it can't finish by
// itself.
Routine Nap(Task<> chore) {
    co_await Wait::Seconds(100);
    co_await chore;
    Log::Info("inner");
}

Routine NapTwice(Task<> chore) {
    co_await Nap(chore);
    co_await Wait::NextFrame();
    Log::Info("outer");
}

TEST_F(TimingTest, ExecutingInlineSkipsWaitsButGivesUpOnTasks) {
    // A limit of zero is enough here: the 100 seconds and the frame wait are skipped, nested
    // routine included, and the task is already complete.
    WaitExtensions::ExecuteInline(NapTwice(Task<>::Completed()), 0ms);
    EXPECT_THAT(TakeInfos(), ElementsAre("inner", "outer"));

    // Nothing completes this source, so the inner routine stays at its task until the 5 ms run
    // out.
    const TaskSource<> never;
    WaitExtensions::ExecuteInline(NapTwice(never.GetTask()), 5ms, "NapTwice");
    EXPECT_THAT(TakeErrors(), ElementsAre("[Enumerator] Enumerator 'NapTwice' timed-out while executing inline"));
}

TEST_F(TimingTest, RoutinesFollowAnAnimator) {
    AddAssetFile("animations/clips/Turn.json", R"({"loop": true, "tracks": {"Arm": {"scale": "0: 1, 1: 2"}}})");
    AddAssetFile("animations/controllers/Doll.json", R"({"layers": [{"states": {"Idle": {}, "Wave": {}}}]})");
    const auto animator =
        Instantiate(R"(<Node><Animator controller="Doll"/><Node id="Arm"/></Node>)")->GetComponent<Animator>();

    // The animator starts in "Idle", so waiting while it is in "Wave" ends at once.
    EXPECT_FALSE(host->StartRoutine(AnimatorExtensions::WhileState(animator, "Wave")).IsRunning());
    const RoutineHandle untilWave = host->StartRoutine(AnimatorExtensions::WhileNotState(animator, "Wave"));
    Step();
    EXPECT_TRUE(untilWave.IsRunning());
    animator->Play("Wave");
    Step();
    EXPECT_FALSE(untilWave.IsRunning());

    // The clip loops, with its last key at 1 second. The routine still ends after one pass,
    // between 0.9 and 1.1 seconds, and takes the clip off the animator.
    const RoutineHandle clip =
        host->StartRoutine(AnimatorExtensions::PlayClip(animator, &Assets::Get<AnimationClip>("Turn")));
    RunFor(0.9);
    EXPECT_TRUE(clip.IsRunning());
    RunFor(0.2);
    EXPECT_FALSE(clip.IsRunning());
    EXPECT_EQ(animator->GetClip(), nullptr);
}

TEST_F(TimingTest, LifecycleHooksComeInTheirOrder) {
    // The time already run before the hooks are subscribed must not raise "second" in the first
    // step.
    RunFor(1.5);
    Lifecycle& lifecycle = System<Lifecycle>();
    lifecycle.OnSecondPassed.Subscribe(host, Say("second"));
    lifecycle.OnUpdate.Subscribe(host, Say("update"));
    // Subscribing from inside the handler must wait for the following frame; were it served in the
    // same one, "next" would show up in the first step.
    lifecycle.OnNextFrame.Subscribe(host, [&] { lifecycle.OnNextFrame.Subscribe(host, Say("next")); });
    Step();
    EXPECT_THAT(TakeInfos(), ElementsAre("update"));

    // Three seconds pass in one jump, yet "second" comes once, and ahead of the frame's other
    // hooks.
    Clock::Advance(3);
    Step(2);
    EXPECT_THAT(TakeInfos(), ElementsAre("second", "next", "update", "update"));
}

TEST_F(TimingTest, LoopStepsAreInsertedAtAnyDepthButNotTwice) {
    using namespace PlayerLoopExtensions;
    LoopStep root{"", {}, {{"Outer", {}, {{"Inner"}}}}};
    // The one edit that asks for logging, hence the single injection line expected below.
    EXPECT_TRUE(InsertAfter(root, "Inner", {"After"}, {.logModifications = true}));
    EXPECT_TRUE(InsertBefore(root, "Inner", {"Before"}));
    EXPECT_TRUE(InsertFirst(root, {"First"}));
    // "Before" is already in the tree, so it is refused even though its anchor exists. The next
    // call fails for the opposite reason: its anchor does not exist.
    EXPECT_FALSE(InsertAfter(root, "Inner", {"Before"}));
    EXPECT_FALSE(InsertAfter(root, "Nowhere", {"Lost"}));
    EXPECT_TRUE(InsertLast(root, {"First"}, {.allowDuplicate = true}));
    LogSystem(root);
    EXPECT_THAT(TakeInfos(),
                ElementsAre("[Kto.Toolbox] Injecting 'After' subsystem after 'Inner' in 'Outer'",
                            "Player Loop:\n\tFirst\n\tOuter\n\t\tBefore\n\t\tInner\n\t\tAfter\n\tFirst\n"));
}

TEST_F(TimingTest, WorkFromAnotherThreadWaitsForTheMainOne) {
    using MainThreadDispatcher::ExecuteOnMainThread;
    // The outer get() waits for the worker to finish queueing and yields the inner future, which
    // stays unready until the main thread steps.
    auto wasOnMain = std::async(std::launch::async, [] { return ExecuteOnMainThread(MainThread::IsCurrent); }).get();
    EXPECT_EQ(wasOnMain.wait_for(0s), std::future_status::timeout);
    Step();
    EXPECT_TRUE(wasOnMain.get());

    // Called on the main thread, the work must run without a step, as get() follows directly. The
    // error arrives wrapped, with the original nested inside.
    auto failed = ExecuteOnMainThread([] { throw std::range_error{"inner"}; });
    EXPECT_THROW(failed.get(), std::nested_exception);
}

} // namespace
