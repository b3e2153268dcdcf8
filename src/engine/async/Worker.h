#pragma once

#include "engine/async/TaskSource.h"

#include <future>

namespace Engine {

namespace Detail {
/// Runs `job` on a thread of its own, and `then` on the main thread once that has ended.
void StartJob(std::function<void()> job, std::function<void()> then);
} // namespace Detail

/// Runs slow work, such as hashing a large file, off the main thread. `work` must not touch any `Object`. Jobs report
/// back in the order they were started.
template <class Work, class T = std::invoke_result_t<Work>>
Task<T> RunOnWorker(Work work) {
    const auto job = std::make_shared<std::packaged_task<T()>>(std::move(work));
    std::future<T> result = job->get_future();
    const TaskSource<> ended;
    Detail::StartJob([job] { (*job)(); }, [ended] { ended.Complete(); });
    co_await ended.GetTask();
    co_return result.get();
}

} // namespace Engine
