/*
 * Starts jobs from a single Drain loop, which Queue and Run launch only while none is active.
 */
#include "app/shell/sequencing/TaskQueue.h"

#include "engine/base/ScopeExit.h"

namespace App {

void TaskQueue::Queue(Owner owner, std::function<Task<>()> start) {
    _queue.push_back({std::move(owner), std::move(start)});
    if (_isRunning && !_isDraining)
        Drain().Forget();
}

void TaskQueue::Run(std::function<bool()> mayStart) {
    _mayStart = std::move(mayStart);
    _isRunning = true;
    if (!_isDraining)
        Drain().Forget();
}

Task<> TaskQueue::Drain() {
    _isDraining = true;
    // Resets the flag even when a job throws, so that a later Queue or Run can start a new loop.
    const ScopeExit drained{[this] { _isDraining = false; }};
    while (!_queue.empty()) {
        if (_mayStart && !_mayStart())
            co_await Wait::Until([this] { return _queue.empty() || !_mayStart || _mayStart(); }, GetDestroyToken());
        // Clear may have emptied the queue during the wait, and front() needs an element.
        if (_queue.empty())
            break;
        const Job job = std::move(_queue.front());
        _queue.pop_front();
        if (job.owner.IsAlive())
            co_await job.start();
    }
}

} // namespace App
