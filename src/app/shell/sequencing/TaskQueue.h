#pragma once

#include "app/Prelude.h"

namespace App {

/// Runs jobs, such as popups, strictly one after another.
class TaskQueue : public Object {
public:
    /// Nothing starts until `Run`. A job whose owner has gone by its turn is skipped.
    void Queue(Owner owner, std::function<Task<>()> start) { _queue.push_back({std::move(owner), std::move(start)}); }
    /// Works through the queue, with what is added meanwhile. A job that fails or is cancelled ends that, and leaves
    /// the rest queued.
    void Run() { Drain().Forget(); }
    /// A job that is running goes on.
    void Clear() { _queue.clear(); }

private:
    struct Job {
        Owner owner;
        std::function<Task<>()> start;
    };

    Task<> Drain();

    std::deque<Job> _queue;
};

} // namespace App
