/*
 * Runs coroutines from one suspension to the next and settles how they ended. Register wraps a new
 * frame in a Coroutine and gives it to the Scheduler; a Waker later calls Resume, and End destroys
 * the frame and tells the Completion, which wakes its waiters. A counter ties wakers to
 * suspensions: one made at 3 is dead once Resume has raised the count to 4.
 */
#include "engine/async/Coroutine.h"

#include "engine/async/Scheduler.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

Waker::Waker(Detail::Coroutine* coroutine)
    : _coroutine(coroutine->weak_from_this()), _suspension(coroutine->_suspension) {}

bool Waker::IsWaiting() const {
    const auto coroutine = _coroutine.lock();
    return coroutine && coroutine->_suspension == _suspension && coroutine->MayContinue();
}

// MayContinue is left to Resume, which then ends a coroutine whose object has died instead of
// leaving its frame suspended.
void Waker::Wake() const {
    if (const auto coroutine = _coroutine.lock(); coroutine && coroutine->_suspension == _suspension)
        coroutine->Resume();
}

void WaitList::Add(Waker waker) {
    // Something long-lived, such as a token, would otherwise collect every wait that ever used it.
    if (_wakers.size() == _wakers.capacity())
        std::erase_if(_wakers, [](const Waker& each) { return !each.IsWaiting(); });
    _wakers.push_back(std::move(waker));
}

// The list is emptied first, because a woken coroutine may add itself again; it then waits for the
// next call.
void WaitList::WakeAll() {
    for (const Waker& waker : std::exchange(_wakers, {}))
        waker.Wake();
}

namespace Detail {

Completion::~Completion() {
    if (_status == Status::Failed && !_observed)
        ReportError(_error);
}

void Completion::Fail(const std::exception_ptr& error) {
    if (IsDone())
        return;
    // Set before Finish, which wakes waiters at once, and they may ask for the error through
    // Rethrow.
    _error = error;
    Finish(IsCancellation(error) ? Status::Cancelled : Status::Failed);
}

void Completion::Rethrow() {
    _observed = true;
    switch (_status) {
    case Status::Succeeded: return;
    case Status::Failed: std::rethrow_exception(_error);
    case Status::Cancelled: throw OperationCancelled{};
    case Status::Pending: throw std::logic_error{"Asked for the result of a task that is still running"};
    }
}

void Completion::Finish(Status status) {
    if (IsDone())
        return;
    _status = status;
    waiters.WakeAll();
}

Coroutine::Coroutine(std::coroutine_handle<> frame, std::shared_ptr<Completion> completion, const Object* self)
    : completion(std::move(completion)), _frame(frame), _self(self ? self->weak_from_this().lock() : nullptr) {
    if (self && !_self)
        throw std::logic_error{"Only an object that came from Make can run a coroutine, and not in its constructor"};
}

void Coroutine::Resume() {
    if (HasEnded() || _executing)
        return;
    // The body may drop the last other reference to this coroutine while it runs.
    const auto keepAlive = shared_from_this();
    if (MayContinue()) {
        ++_suspension;
        isInWait = false;
        _executing = true;
        _frame.resume();
        _executing = false;
    }
    // A Stop that came while the body ran could only leave a mark, and it is carried out here.
    if (_frame.done())
        End();
    else if (!MayContinue())
        Stop();
}

void Coroutine::Stop() {
    if (HasEnded())
        return;
    const auto keepAlive = shared_from_this();
    _stopRequested = true;
    if (const auto inner = nested.lock())
        inner->Stop();
    // Stopping the nested routine may wake this one and so end it already, hence the second look
    // at HasEnded.
    if (!HasEnded() && !IsExecuting())
        End();
}

bool Coroutine::IsExecuting() const {
    // A nested routine may be using this one's locals.
    const auto inner = nested.lock();
    return _executing || (inner && inner->IsExecuting());
}

// The frame goes before the completion is told, so locals are cleaned up by the time waiters run.
// `error` is asked first because a body that threw also reaches its final suspension and counts as
// done.
void Coroutine::End() {
    const bool ranToItsEnd = _frame.done();
    std::exchange(_frame, nullptr).destroy();
    _self = nullptr;
    if (error)
        completion->Fail(std::exchange(error, nullptr));
    else if (ranToItsEnd)
        completion->Succeed();
    else
        completion->Cancel();
}

std::shared_ptr<Coroutine> PromiseBase::Register(std::coroutine_handle<> frame,
                                                 std::shared_ptr<Completion> completion) {
    auto registered = std::allocate_shared<Coroutine>(PoolAllocator<Coroutine>{}, frame, std::move(completion), self);
    coroutine = registered.get();
    System<Scheduler>().Adopt(registered);
    return registered;
}

} // namespace Detail
} // namespace Engine
