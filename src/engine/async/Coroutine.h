#pragma once

// What tasks and routines are made of. Game code uses Task.h, Routine.h and Wait.h.
//
// A coroutine is resumed only through a `Waker`, never through its raw handle, so it can be stopped at any moment:
// stopping destroys its frame (locals are cleaned up, no further statement runs) and leaves its wakers harmless. A
// coroutine that is stopped while it runs goes on to its next suspension and ends there.

#include "engine/base/BlockPool.h"
#include "engine/base/Errors.h"
#include "engine/base/Object.h"

#include <coroutine>
#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

namespace Detail {
class Coroutine;
}

/// Resumes a coroutine from one particular suspension, at most once. An awaitable makes one in `await_suspend`.
class Waker {
public:
    Waker() = default;
    template <class Promise>
    explicit Waker(std::coroutine_handle<Promise> suspended) : Waker(suspended.promise().coroutine) {}

    /// False once the coroutine has moved on, or never will.
    bool IsWaiting() const;
    void Wake() const;

private:
    explicit Waker(Detail::Coroutine* coroutine);

    std::weak_ptr<Detail::Coroutine> _coroutine;
    std::uint32_t _suspension = 0;
};

/// Coroutines that wait for the same thing.
class WaitList {
public:
    void Add(Waker waker);
    void WakeAll();

private:
    std::vector<Waker, PoolAllocator<Waker>> _wakers;
};

namespace Detail {

/// How a piece of asynchronous work ended. A failure that nobody has looked at is logged when this goes.
class Completion {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    WaitList waiters;

    Completion() = default;
    ~Completion();
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;

    Status GetStatus() const { return _status; }
    bool IsDone() const { return _status != Status::Pending; }

    /// Each does nothing once the work has ended.
    void Succeed() { Finish(Status::Succeeded); }
    void Cancel() { Finish(Status::Cancelled); }
    void Fail(const std::exception_ptr& error);

    /// Returns only if the work has succeeded.
    void Rethrow();

private:
    void Finish(Status status);

    Status _status = Status::Pending;
    std::exception_ptr _error;
    bool _observed = false;
};

class Coroutine : public std::enable_shared_from_this<Coroutine> {
public:
    const std::shared_ptr<Completion> completion;
    /// What escaped from the body.
    std::exception_ptr error;
    /// The routine that this one is running as a part of itself.
    std::weak_ptr<Coroutine> nested;
    /// Whether it is suspended on a `Wait`, as opposed to other work.
    bool isInWait = false;

    /// `self` is the object whose method this is, or null.
    Coroutine(std::coroutine_handle<> frame, std::shared_ptr<Completion> completion, const Object* self);

    bool HasEnded() const { return !_frame; }
    bool MayContinue() const { return _frame && !_stopRequested && (!_self || _self->IsAlive()); }

    void Resume();
    void Stop();
    /// Keeps it from ever continuing, without ending it yet.
    void Condemn() { _stopRequested = true; }

private:
    friend Waker;

    bool IsExecuting() const;
    void End();

    std::coroutine_handle<> _frame;
    std::shared_ptr<const Object> _self;
    std::uint32_t _suspension = 0;
    bool _executing = false;
    bool _stopRequested = false;
};

/// What the promises of tasks and routines share.
struct PromiseBase {
    const Object* self = nullptr;
    Coroutine* coroutine = nullptr;

    /// Hands the frame to the scheduler, which owns it from then on.
    std::shared_ptr<Coroutine> Register(std::coroutine_handle<> frame, std::shared_ptr<Completion> completion);

    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() const { coroutine->error = std::current_exception(); }

    // Frames come and go at every hit and wait of a match, so they come from the block pool.
    static void* operator new(std::size_t size) { return BlockPool::Take(size, alignof(std::max_align_t)); }
    static void operator delete(void* frame, std::size_t size) noexcept {
        BlockPool::GiveBack(frame, size, alignof(std::max_align_t));
    }
};

template <class T>
inline constexpr bool IsBorrowed = std::is_reference_v<T> || std::is_same_v<T, std::string_view>;
template <class T, std::size_t Extent>
inline constexpr bool IsBorrowed<std::span<T, Extent>> = true;

/// The promise of a free function. It also refuses parameters that would dangle after the first suspension.
template <class Promise, class... Parameters>
struct CheckedPromise : Promise {
    static_assert(!(IsBorrowed<Parameters> || ...), "A coroutine takes its parameters by value");
};

/// The promise of a method or lambda, which is told its object as a first parameter.
template <class Promise, class Self, class... Parameters>
struct CheckedPromise<Promise, Self&, Parameters...> : CheckedPromise<Promise, void, Parameters...> {
    static_assert(std::is_base_of_v<Object, Self> || std::is_empty_v<Self>,
                  "A coroutine is a method of an Object, a free function or a lambda without captures, and takes its "
                  "parameters by value");

    CheckedPromise() = default;
    explicit CheckedPromise(const Object& object, const auto&...) { this->self = &object; }
};

} // namespace Detail
} // namespace Engine
