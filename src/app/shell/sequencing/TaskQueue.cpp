#include "app/shell/sequencing/TaskQueue.h"

namespace App {

Task<> TaskQueue::Drain() {
    while (!_queue.empty()) {
        const Job job = std::move(_queue.front());
        _queue.pop_front();
        if (job.owner.IsAlive())
            co_await job.start();
    }
}

} // namespace App
