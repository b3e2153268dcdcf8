#pragma once

#include "core/Prelude.h"
#include "engine/runtime/MainThread.h"

#include <future>

namespace Kto::Toolbox::MainThreadDispatcher {

/// Runs `work` at once on the main thread, and from any other in the next frame. The result is a future because tasks
/// belong to the main thread. It holds a failure as the nested exception of a `std::runtime_error`.
template <class Work, class T = std::invoke_result_t<Work>>
std::future<T> ExecuteOnMainThread(Work work) {
    const auto job = std::make_shared<std::packaged_task<T()>>([work = std::move(work)]() mutable {
        try {
            return work();
        } catch (...) {
            std::throw_with_nested(
                std::runtime_error{"Failed to execute task on main thread (see inner exception for details)"});
        }
    });
    std::future<T> result = job->get_future();
    if (MainThread::IsCurrent())
        (*job)();
    else
        MainThread::Post([job] { (*job)(); });
    return result;
}

} // namespace Kto::Toolbox::MainThreadDispatcher
