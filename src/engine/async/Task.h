#pragma once

#include "engine/async/Wait.h"

#include <optional>
#include <variant>

namespace Engine {

template <class T = void>
class Task;
template <class T = void>
class TaskSource;

namespace Detail {

template <class T>
using ValueOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct Result : Completion {
    std::optional<ValueOf<T>> value;
};

template <class T>
struct TaskPromise;

} // namespace Detail

/// The outcome of asynchronous work. A coroutine that returns one starts at once, inside the call, and goes on whether
/// or not anybody keeps the task. If it is a method, it ends as cancelled when its object expires.
///
/// Copies share the outcome and any number may await it, which returns the value, rethrows the failure, or throws
/// `OperationCancelled`. A failure that nobody awaits is logged.
template <class T>
class [[nodiscard]] Task {
public:
    /// A task that has succeeded already.
    static Task Completed(Detail::ValueOf<T> value = {}) {
        auto result = std::make_shared<Detail::Result<T>>();
        result->value = std::move(value);
        result->Succeed();
        return Task{std::move(result)};
    }

    bool IsDone() const { return _result->IsDone(); }
    bool HasSucceeded() const { return _result->GetStatus() == Detail::Completion::Status::Succeeded; }
    bool HasFailed() const { return _result->GetStatus() == Detail::Completion::Status::Failed; }
    bool IsCancelled() const { return _result->GetStatus() == Detail::Completion::Status::Cancelled; }

    /// What awaiting a finished task gives. A value that cannot be copied can be taken once.
    T GetResult() const {
        _result->Rethrow();
        if constexpr (std::is_copy_constructible_v<T>)
            return *_result->value;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*_result->value);
    }

    /// Says that nobody is meant to await this.
    void Forget() const {}

    // These three end the wait, not the work.

    /// Cancelled as soon as the token is.
    Task WithCancellation(CancellationToken token) const { return Await(*this, Wait::Forever(std::move(token))); }
    /// Fails with `TimeoutError` after that many real seconds.
    Task WithTimeout(double seconds) const { return Await(*this, Wait::RealSeconds(seconds)); }
    /// False if that many real seconds pass first. A failure within them is rethrown.
    Task<bool> EndsWithin(double seconds, CancellationToken token = {}) const {
        return Race(*this, Wait::RealSeconds(seconds, std::move(token)));
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> suspended) const {
        _result->waiters.Add(Waker{suspended});
    }
    T await_resume() const { return GetResult(); }

private:
    friend Detail::TaskPromise<T>;
    friend TaskSource<T>;
    friend Wait;

    explicit Task(std::shared_ptr<Detail::Result<T>> result) : _result(std::move(result)) {}

    static Task Await(Task task, Wait limit);
    static Task<bool> Race(Task task, Wait limit);

    std::shared_ptr<Detail::Result<T>> _result;
};

namespace Detail {

template <class T>
struct ReturnsValue : PromiseBase {
    Result<T>* result = nullptr;
    void return_value(T value) { result->value.emplace(std::move(value)); }
};

template <>
struct ReturnsValue<void> : PromiseBase {
    Result<void>* result = nullptr;
    void return_void() {}
};

/// Takes the first stretch through `Coroutine::Resume`, like every later one.
struct StartAtOnce : std::suspend_always {
    Coroutine* coroutine;
    void await_suspend(std::coroutine_handle<>) const { coroutine->Resume(); }
};

template <class T>
struct TaskPromise : ReturnsValue<T> {
    Task<T> get_return_object() {
        auto result = std::allocate_shared<Result<T>>(PoolAllocator<Result<T>>{});
        this->result = result.get();
        this->Register(std::coroutine_handle<TaskPromise>::from_promise(*this), result);
        return Task<T>{std::move(result)};
    }

    StartAtOnce initial_suspend() { return {{}, this->coroutine}; }
};

} // namespace Detail
} // namespace Engine

template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Task<T>, Parameters...> {
    using promise_type = Engine::Detail::CheckedPromise<Engine::Detail::TaskPromise<T>, Parameters...>;
};

namespace Engine {

template <class T>
Task<T> Task<T>::Await(Task task, Wait limit) {
    co_await std::move(limit).OrDone(task);
    if (!task.IsDone())
        throw TimeoutError{};
    co_return task.GetResult();
}

template <class T>
Task<bool> Task<T>::Race(Task task, Wait limit) {
    co_await std::move(limit).OrDone(task);
    if (task.IsDone())
        task._result->Rethrow();
    co_return task.IsDone();
}

/// Waits until all have ended, and then rethrows the first failure in the list, if there is one.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks)
        co_await Wait::Forever().OrDone(task);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks)
        results.push_back(task.GetResult());
    co_return results;
}

/// Any wait as a task, to keep or to combine with others.
Task<> ToTask(Wait wait);

} // namespace Engine
