#pragma once

#include "engine/async/Task.h"

namespace Engine {

namespace Detail {
void CancelAtEndOfFrame(std::shared_ptr<Completion> completion);
}

/// Turns a callback into a task. Copies share the task; the first to end it decides how, and those who await it resume
/// inside that call. If every copy is dropped first, the task is cancelled rather than left waiting for ever.
template <class T>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>{_duty->result}; }
    bool IsDone() const { return _duty->result->IsDone(); }

    void Complete(Detail::ValueOf<T> value = {}) const {
        if (const auto result = _duty->result; !result->IsDone()) {
            result->value.emplace(std::move(value));
            result->Succeed();
        }
    }

    void Fail(const std::exception_ptr& error) const {
        std::shared_ptr {
            _duty->result
        } -> Fail(error);
    }
    void Cancel() const {
        std::shared_ptr {
            _duty->result
        } -> Cancel();
    }

private:
    struct Duty {
        std::shared_ptr<Detail::Result<T>> result = std::make_shared<Detail::Result<T>>();

        ~Duty() {
            if (!result->IsDone())
                Detail::CancelAtEndOfFrame(result);
        }
    };

    std::shared_ptr<Duty> _duty = std::make_shared<Duty>();
};

/// Waits for the next raise of an event.
template <class... Args>
Task<> NextRaise(Event<Args...>* event, CancellationToken token = {}) {
    const Owned<Object> subscription = Make<Object>();
    const TaskSource<> raised;
    event->Subscribe(subscription, [raised] { raised.Complete(); });
    co_await raised.GetTask().WithCancellation(std::move(token));
}

} // namespace Engine
