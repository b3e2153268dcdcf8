/*
 * Builds waits and decides when they are over. `await_ready` catches those that need no
 * suspension; otherwise `Begin` fixes the frame or time to reach and registers the waker, and the
 * scheduler calls `Poll` until it returns true. `await_resume` then reports cancellation or a
 * failed condition inside the waiting coroutine.
 */
#include "engine/async/Wait.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace Engine {

Wait::Wait(Kind kind, double amount, CancellationToken token)
    : _kind(kind), _amount(amount), _token(std::move(token)) {}

Wait Wait::NextFrame(CancellationToken token) {
    return Frames(1, std::move(token));
}

Wait Wait::Frames(int count, CancellationToken token) {
    return {Kind::Frames, static_cast<double>(count), std::move(token)};
}

Wait Wait::EndOfFrame(CancellationToken token) {
    return {Kind::EndOfFrame, 0, std::move(token)};
}

Wait Wait::FixedStep(CancellationToken token) {
    return {Kind::FixedStep, 0, std::move(token)};
}

Wait Wait::Seconds(double seconds, CancellationToken token) {
    return {Kind::Seconds, seconds, std::move(token)};
}

Wait Wait::RealSeconds(double seconds, CancellationToken token) {
    return {Kind::RealSeconds, seconds, std::move(token)};
}

Wait Wait::Until(std::function<bool()> condition, CancellationToken token) {
    Wait wait{Kind::Condition, 0, std::move(token)};
    wait._condition = std::move(condition);
    return wait;
}

Wait Wait::While(std::function<bool()> condition, CancellationToken token) {
    return Until(std::not_fn(std::move(condition)), std::move(token));
}

Wait Wait::Forever(CancellationToken token) {
    return {Kind::Forever, 0, std::move(token)};
}

bool Wait::await_ready() const {
    return _token.IsCancelled() || IsAlternativeDone() || (_kind == Kind::Frames && _amount <= 0) ||
           (_kind == Kind::Condition && _condition());
}

// The token comes first: if it is cancelled, that hides an error from the condition.
void Wait::await_resume() const {
    _token.ThrowIfCancelled();
    if (_conditionError)
        std::rethrow_exception(_conditionError);
}

// `Frames(3)` begun in frame 10 sets `_firstFrame` to 13, while other kinds get 11. `Seconds(2)`
// begun at game time 5 sets `_deadline` to 7; kinds without a duration ignore it.
void Wait::Begin(const Waker& waker) {
    _firstFrame = Time::GetFrameCount() + (_kind == Kind::Frames ? static_cast<std::int64_t>(_amount) : 1);
    _deadline = _amount + (_kind == Kind::RealSeconds ? Clock::GetRealTime() : Time::GetTime());
    _token.WakeOnCancel(waker);
    if (_alternative)
        _alternative->waiters.Add(waker);
    // A wait without end is not queued, so only its token or alternative can wake it.
    if (_kind != Kind::Forever)
        System<Detail::Scheduler>().Watch(*this, waker);
}

bool Wait::Poll() {
    if (_kind == Kind::EndOfFrame || _kind == Kind::FixedStep)
        return true;
    // Keeps a wait from ending in the frame in which it began, even for zero seconds.
    if (Time::GetFrameCount() < _firstFrame)
        return false;
    if (_kind == Kind::Seconds)
        return Time::GetTime() >= _deadline;
    if (_kind == Kind::RealSeconds)
        return Time::GetUnscaledTime() >= _deadline;
    // Frame counts have no condition and are over by now. An exception is kept for `await_resume`,
    // so that it reaches the waiting coroutine and not the scheduler's loop.
    try {
        return !_condition || _condition();
    } catch (...) {
        _conditionError = std::current_exception();
        return true;
    }
}

} // namespace Engine
