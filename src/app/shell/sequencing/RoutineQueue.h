#pragma once

#include "app/shell/sequencing/RoutineRunner.h"

namespace App {

/// Runs routines one after another, with a frame between them. One that fails does not hold up the rest.
class RoutineQueue : public Object {
public:
    void Queue(Routine routine) { _queue.push_back(std::move(routine)); }
    /// Until the queue is empty or, if `alwaysEnabled`, for as long as the runner is there.
    void Run(bool alwaysEnabled) { _runner->StartRoutine(Drain(alwaysEnabled)); }
    /// A routine that is running goes on.
    void Clear() { _queue.clear(); }

private:
    Routine Drain(bool alwaysEnabled);
    Routine RunNext();

    Inject<RoutineRunner> _runner{this};
    std::deque<Routine> _queue;
};

} // namespace App
