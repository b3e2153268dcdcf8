#pragma once

#include "engine/async/Wait.h"

namespace Engine {

namespace Detail {
struct RoutinePromise;
}

/// Names a started routine. Harmless once that has ended, and when empty.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::Coroutine> coroutine) : _coroutine(std::move(coroutine)) {}

    bool IsRunning() const;
    void Stop() const;
    /// Resumes it now, as though the `Wait` that it is in were over.
    void SkipWait() const;

private:
    std::weak_ptr<Detail::Coroutine> _coroutine;
};

/// A coroutine that belongs to a component. It does nothing until it is given to `Component::StartRoutine`, or awaited
/// by another routine, as part of which it then runs and is stopped.
class [[nodiscard]] Routine {
public:
    Routine(Routine&&) noexcept = default;
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    RoutineHandle GetHandle() const { return RoutineHandle{_coroutine}; }
    /// Runs the first stretch, with no host to stop it later.
    RoutineHandle Start() &&;

    bool await_ready() const { return _coroutine->HasEnded(); }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> suspended) {
        return StartWithin(*suspended.promise().coroutine, Waker{suspended});
    }
    void await_resume() const { _coroutine->completion->Rethrow(); }

private:
    friend Detail::RoutinePromise;

    explicit Routine(std::shared_ptr<Detail::Coroutine> coroutine) : _coroutine(std::move(coroutine)) {}

    bool StartWithin(Detail::Coroutine& outer, Waker outerWaker);

    std::shared_ptr<Detail::Coroutine> _coroutine;
};

struct Detail::RoutinePromise : PromiseBase {
    Routine get_return_object();
    std::suspend_always initial_suspend() { return {}; }
    void return_void() {}
};

} // namespace Engine

template <class... Parameters>
struct std::coroutine_traits<Engine::Routine, Parameters...> {
    using promise_type = Engine::Detail::CheckedPromise<Engine::Detail::RoutinePromise, Parameters...>;
};
