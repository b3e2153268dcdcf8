/*
 * Starts routines, alone or inside an awaiting one, and stops them through handles. A `Routine`
 * that still holds its coroutine when destroyed stops it, whereas a `RoutineHandle` refers to it
 * weakly and does nothing once it is gone.
 */
#include "engine/async/Routine.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    const auto coroutine = _coroutine.lock();
    return coroutine && coroutine->MayContinue();
}

void RoutineHandle::Stop() const {
    if (const auto coroutine = _coroutine.lock())
        coroutine->Stop();
}

// Follows `nested` inwards to the first coroutine marked as in a wait, and gives up where the
// chain ends.
void RoutineHandle::SkipWait() const {
    const auto coroutine = _coroutine.lock();
    if (!coroutine)
        return;
    if (coroutine->isInWait)
        coroutine->Resume();
    else
        RoutineHandle{coroutine->nested}.SkipWait();
}

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Routine::~Routine() {
    if (_coroutine)
        _coroutine->Stop();
}

RoutineHandle Routine::Start() && {
    // Moved out first, so that the destructor of this `Routine` does not stop what has just
    // started.
    const auto coroutine = std::move(_coroutine);
    coroutine->Resume();
    return RoutineHandle{coroutine};
}

// True leaves the outer coroutine suspended. An inner one that ends within its first stretch needs
// no waker: false then lets the outer go straight on, unless it was stopped meanwhile.
bool Routine::StartWithin(Detail::Coroutine& outer, Waker outerWaker) {
    if (!outer.MayContinue())
        return true;
    outer.nested = _coroutine;
    _coroutine->Resume();
    if (_coroutine->HasEnded())
        return !outer.MayContinue();
    _coroutine->completion->waiters.Add(std::move(outerWaker));
    return true;
}

Routine Detail::RoutinePromise::get_return_object() {
    const auto frame = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    return Routine{Register(frame, std::allocate_shared<Completion>(PoolAllocator<Completion>{}))};
}

} // namespace Engine
