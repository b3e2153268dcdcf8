/*
 * Checks the order in which scene changes, queued tasks and queued routines run, frame by frame.
 * The queue tests use coroutines that log when they start and finish, so the list of infos shows
 * what ran, in what order, and what was dropped. A TaskQueue needs Run before its jobs start,
 * while the RoutineQueue starts on its own.
 */
#include "app/shell/sequencing/RoutineQueue.h"
#include "app/shell/sequencing/SceneLoader.h"
#include "app/shell/sequencing/TaskQueue.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"

using ::testing::ElementsAre;

namespace {

using SequencingTest = Testing::GameTest;

// Works for both Task and Routine. The name is taken by value because the coroutine goes on after
// the call has returned, when a reference could dangle. The name "broken" throws after two frames,
// so it logs its start but not its end.
template <class Coroutine>
Coroutine Show(std::string name) {
    Log::Info("{} in", name);
    co_await Wait::Frames(2);
    if (name == "broken")
        throw std::runtime_error{name};
    Log::Info("{} out", name);
}

TEST_F(SequencingTest, TheOverlayCoversTheWholeChangeOfScene) {
    AddAssetFile("scenes/Next.xml", "<Scene/>");
    const auto node = Instantiate(R"(<Node><SceneLoader minimumTime="1"/><Node id="group"/></Node>)");
    // The loader and its overlay must outlive the scene they replace.
    Scenes::KeepAcrossLoads(*node);
    const Node& overlay = *node->Find("group");
    EXPECT_FALSE(overlay.IsActive());

    node->GetComponent<SceneLoader>()->ChangeScene("Next");
    RunFor(0.9);
    EXPECT_NE(Scenes::GetActive().GetName(), "Next");
    ASSERT_TRUE(RunUntil([] { return Scenes::GetActive().GetName() == "Next"; }));
    // The overlay stays for nine frames after the new scene is active and goes on the tenth.
    Step(9);
    EXPECT_TRUE(overlay.IsActive());
    Step();
    EXPECT_FALSE(overlay.IsActive());
}

TEST_F(SequencingTest, TasksRunOneAtATimeUntilOneFails) {
    const auto queue = Make<TaskQueue>();
    queue->Queue(queue, [] { return Show<Task<>>("first"); });
    // The owner is a temporary that is gone after this statement, so the job is skipped without
    // starting.
    queue->Queue(Make<Object>(), [] { return Show<Task<>>("orphan"); });
    queue->Queue(queue, [] { return Show<Task<>>("broken"); });
    queue->Queue(queue, [] { return Show<Task<>>("kept"); });
    queue->Queue(queue, [] { return Show<Task<>>("cleared"); });
    queue->Run();
    Step(10);
    // The failure ends the run and leaves the last two jobs in the queue.
    EXPECT_THAT(TakeInfos(), ElementsAre("first in", "first out", "broken in"));
    EXPECT_EQ(TakeErrors().size(), 1U);

    queue->Run();
    // Run has already taken "kept" off the queue, so it finishes; "cleared" is still waiting and
    // is dropped.
    queue->Clear();
    Step(10);
    EXPECT_THAT(TakeInfos(), ElementsAre("kept in", "kept out"));
}

TEST_F(SequencingTest, TasksWaitForTheGateAndASecondRunDrainsNothingTwice) {
    const auto queue = Make<TaskQueue>();
    bool isOpen = false;
    queue->Queue(queue, [] { return Show<Task<>>("first"); });
    queue->Queue(queue, [] { return Show<Task<>>("second"); });
    queue->Run([&isOpen] { return isOpen; });
    // If this started a second drain, jobs would overlap or appear twice once the gate opens.
    queue->Run([&isOpen] { return isOpen; });
    Step(10);
    EXPECT_THAT(TakeInfos(), ElementsAre());

    isOpen = true;
    Step(30);
    EXPECT_THAT(TakeInfos(), ElementsAre("first in", "first out", "second in", "second out"));

    // Once run, a job queued later starts in its turn; after a clear it waits for the next run.
    queue->Queue(queue, [] { return Show<Task<>>("later"); });
    Step(10);
    queue->Clear();
    queue->Queue(queue, [] { return Show<Task<>>("held"); });
    Step(10);
    EXPECT_THAT(TakeInfos(), ElementsAre("later in", "later out"));
}

TEST_F(SequencingTest, TheRoutineQueueOutlastsAFailureAndIdleFrames) {
    Get<RoutineQueue>()->Queue(Show<Routine>("broken"));
    Step(10);
    Get<RoutineQueue>()->Queue(Show<Routine>("first"));
    Get<RoutineQueue>()->Queue(Show<Routine>("second"));
    Step(10);
    EXPECT_THAT(TakeInfos(), ElementsAre("broken in", "first in", "first out", "second in", "second out"));
    EXPECT_EQ(TakeErrors().size(), 1U);
}

} // namespace
