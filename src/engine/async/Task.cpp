/*
 * Combines tasks and waits; `OrDone` does not throw, so one failure leaves the others still
 * awaited.
 */
#include "engine/async/Task.h"

namespace Engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks)
        co_await Wait::Forever().OrDone(task);
    for (const Task<>& task : tasks)
        task.GetResult();
}

Task<> ToTask(Wait wait) {
    co_await wait;
}

} // namespace Engine
