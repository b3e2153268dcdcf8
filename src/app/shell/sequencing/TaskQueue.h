#pragma once

#include "app/Prelude.h"

namespace App {

/// Runs jobs, such as popups, strictly one after another.
class TaskQueue : public Object {
public:
    /// Nothing starts until `Run`. A job whose owner has gone by its turn is skipped.
    void Queue(Owner owner, std::function<Task<>()> start) { _queue.push_back({std::move(owner), std::move(start)}); }
    /// Works through the queue, with what is added meanwhile. A job that fails or is cancelled ends that, and leaves
    /// the rest queued. Each job waits its turn until `mayStart` holds, so that popups of other origins, which
    /// appear on their own, are never covered by one of these. A second `Run` while one drains only changes the gate.
    void Run(std::function<bool()> mayStart = {});
    /// A job that is running goes on.
    void Clear() { _queue.clear(); }

private:
    struct Job {
        Owner owner;
        std::function<Task<>()> start;
    };

    Task<> Drain();

    std::deque<Job> _queue;
    std::function<bool()> _mayStart;
    bool _isDraining = false;
};

} // namespace App
