/*
 * Notes the game time, in whole seconds, at which a backoff calls its action and compares the list
 * with the running sum of the expected waits.
 */
#include "framework/common/ExpBackoff.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using VornGames::Framework::Common::ExpBackoff;

class BackoffTest : public Testing::EngineTest {
protected:
    void NoteCall() { calls.push_back(static_cast<int>(std::round(Time::GetTime()))); }

    Owned<ExpBackoff> backoff = Make<ExpBackoff>();
    std::vector<int> calls;
};

TEST_F(BackoffTest, WaitsLongerAfterEachFailureUpToAMinute) {
    backoff->Init([&] {
        NoteCall();
        backoff->Restart().Forget();
        throw std::runtime_error{"still down"};
    });
    backoff->Restart().Forget();
    RunFor(210);
    // The waits are 1, 2, 5, 10, 25, 45 and 60 seconds, and the last one repeats. An action that
    // throws does not stop the wait it has just begun.
    EXPECT_THAT(calls, ElementsAre(1, 3, 8, 18, 43, 88, 148, 208));
}

TEST_F(BackoffTest, StopDropsTheWaitAndBeginsTheTableAgain) {
    backoff->Init([&] { NoteCall(); });
    Await(backoff->Restart());
    const Task<> dropped = backoff->Restart();
    backoff->Stop();
    EXPECT_TRUE(dropped.HasSucceeded());

    backoff->Restart().Forget();
    RunFor(5);
    // Had Stop not reset the table, the next wait would be 2 seconds and the call would come at 3.
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(BackoffTest, RetriesUntilSuccessOrUntilItsOwnerCancels) {
    CancellationSource owner;
    const auto failThrice = [&] {
        NoteCall();
        // The call is noted before the comparison, so the first three throw. The waits are then 5,
        // 10, 30 and 30.
        return calls.size() <= 3 ? throw std::runtime_error{"down"} : Task<>::Completed();
    };
    backoff->Init(failThrice, {5, 10, 30}, owner.GetToken(), "step");
    Await(backoff->RestartRecursive(), 100);
    EXPECT_THAT(calls, ElementsAre(5, 15, 45, 75));

    backoff->Stop();
    const Task<> again = backoff->RestartRecursive();
    owner.Cancel();
    RunFor(10);
    EXPECT_TRUE(again.IsCancelled());
    EXPECT_EQ(calls.size(), 4);
}

} // namespace
