#pragma once

#include "engine/async/Cancellation.h"

namespace Engine {

namespace Detail {
class Scheduler;
}

/// Something for a task or routine to `co_await`. If its token is cancelled, the wait ends there and then by throwing
/// `OperationCancelled`. Waits for frames, seconds and conditions resume after the components' `Update`, and never in
/// the frame in which they began.
class [[nodiscard]] Wait {
public:
    static Wait NextFrame(CancellationToken token = {});
    /// No wait at all for 0 or less.
    static Wait Frames(int count, CancellationToken token = {});
    /// After this frame has been drawn.
    static Wait EndOfFrame(CancellationToken token = {});
    /// After the next step of the physics.
    static Wait FixedStep(CancellationToken token = {});
    /// Scaled game time.
    static Wait Seconds(double seconds, CancellationToken token = {});
    static Wait RealSeconds(double seconds, CancellationToken token = {});
    /// Asks at once, and then once a frame.
    static Wait Until(std::function<bool()> condition, CancellationToken token = {});
    static Wait While(std::function<bool()> condition, CancellationToken token = {});
    /// Ends only by its token, or by `OrDone`.
    static Wait Forever(CancellationToken token = {});

    /// Also ends, without throwing, as soon as that task has ended in any way.
    template <class Task>
    Wait OrDone(const Task& task) && {
        _alternative = task._result;
        return std::move(*this);
    }

    bool await_ready() const;
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> suspended) {
        suspended.promise().coroutine->isInWait = _kind != Kind::Forever;
        Begin(Waker{suspended});
    }
    void await_resume() const;

private:
    friend Detail::Scheduler;

    enum class Kind { Frames, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition, Forever };

    Wait(Kind kind, double amount, CancellationToken token);

    bool IsAlternativeDone() const { return _alternative && _alternative->IsDone(); }
    void Begin(const Waker& waker);
    bool Poll();

    Kind _kind;
    double _amount;
    CancellationToken _token;
    std::function<bool()> _condition;
    std::shared_ptr<Detail::Completion> _alternative;
    std::int64_t _firstFrame = 0;
    double _deadline = 0;
    std::exception_ptr _conditionError;
};

} // namespace Engine
