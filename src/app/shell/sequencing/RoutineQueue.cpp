/*
 * Drains routines in order, catching each one's failure so that the loop goes on.
 */
#include "app/shell/sequencing/RoutineQueue.h"

namespace App {

Routine RoutineQueue::Drain(bool alwaysEnabled) {
    for (;;) {
        if (!_queue.empty())
            co_await RunNext();
        if (_queue.empty() && !alwaysEnabled)
            co_return;
        co_await Wait::NextFrame();
    }
}

Routine RoutineQueue::RunNext() {
    // Moved out before it is awaited, so that a Clear meanwhile cannot destroy the running
    // routine.
    Routine next = std::move(_queue.front());
    _queue.pop_front();
    try {
        co_await next;
    } catch (...) {
        ReportError(std::current_exception());
    }
}

} // namespace App
