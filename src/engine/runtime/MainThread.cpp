/*
 * Queues work under a mutex and runs it on the thread that raises the Input phase.
 */
#include "engine/runtime/MainThread.h"

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Runtime.h"

#include <mutex>

namespace Engine::MainThread {
namespace {

thread_local bool isMainThread = false;
std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock{mutex};
    // The whole list is taken under the lock and run after its release, so work that calls Post
    // does not deadlock, and what it posts waits for the next raise.
    return std::exchange(posted, {});
}

void RunPosted() {
    for (const auto& work : TakePosted())
        RunGuarded(work);
}

} // namespace

bool IsCurrent() {
    return isMainThread;
}

void Post(std::function<void()> work) {
    const std::scoped_lock lock{mutex};
    posted.push_back(std::move(work));
}

void Detail::Claim() {
    isMainThread = true;
    TakePosted();
    FrameLoop::On(Phase::Input).Subscribe(Owner::Process(), RunPosted);
    Runtime::Get().OnShutdown.Subscribe(Owner::Process(), TakePosted);
}

} // namespace Engine::MainThread
