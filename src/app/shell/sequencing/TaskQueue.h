#pragma once

#include "app/Prelude.h"

namespace App {

/// The id of the menu's queue of popups that wait for the round-end sequence, such as a tour that has just opened:
/// `Inject<TaskQueue> _postRoundEnd{this, PostRoundEndQueue}`.
inline constexpr const char* PostRoundEndQueue = "PostRoundEnd";

/// Runs jobs, such as popups, strictly one after another.
class TaskQueue : public Object {
public:
    /// Nothing starts until `Run`, and from then on until `Clear` a job starts as it is queued, in its turn. A job
    /// whose owner has gone by its turn is skipped.
    void Queue(Owner owner, std::function<Task<>()> start);
    /// Works through the queue, with what is added meanwhile. A job that fails or is cancelled ends that, and leaves
    /// the rest queued. Each job waits its turn until `mayStart` holds, so that popups of other origins, which
    /// appear on their own, are never covered by one of these. A second `Run` while one drains only changes the gate.
    void Run(std::function<bool()> mayStart = {});
    /// Empties the queue and holds what comes next until the next `Run`. A job that is running goes on.
    void Clear() {
        _queue.clear();
        _isRunning = false;
    }
    /// Nothing runs and nothing waits.
    bool IsIdle() const { return !_isDraining && _queue.empty(); }

private:
    struct Job {
        Owner owner;
        std::function<Task<>()> start;
    };

    Task<> Drain();

    std::deque<Job> _queue;
    std::function<bool()> _mayStart;
    bool _isRunning = false;
    bool _isDraining = false;
};

} // namespace App
