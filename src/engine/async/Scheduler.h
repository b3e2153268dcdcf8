#pragma once

#include "engine/async/Wait.h"

namespace Engine::Detail {

/// Owns every coroutine that has not ended, and resumes those that wait on the frame loop.
class Scheduler : public Object {
public:
    ~Scheduler() override;

    void Adopt(std::shared_ptr<Coroutine> coroutine);
    /// `wait` lives in the waiting coroutine's frame.
    void Watch(Wait& wait, Waker waker);
    /// Cancels, at the end of the frame, work that nobody is left to finish.
    void Abandon(std::shared_ptr<Completion> completion);

protected:
    void OnMade() override;
    void OnExpire() override;

private:
    struct Waiting {
        Wait* wait;
        Waker waker;
    };

    static void Poll(std::vector<Waiting>& queue);
    void Sweep();
    void StopAll();

    std::vector<std::shared_ptr<Coroutine>> _coroutines;
    std::vector<std::shared_ptr<Completion>> _abandoned;
    std::vector<Waiting> _afterUpdate;
    std::vector<Waiting> _afterFixedStep;
    std::vector<Waiting> _atEndOfFrame;
};

} // namespace Engine::Detail
