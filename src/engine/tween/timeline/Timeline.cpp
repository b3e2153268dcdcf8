/*
 * Runs the clock that value tweens and sequences share. `PlayTo` waits out the delay and then
 * plays loop by loop up to the given time, raising events; `Pose` shows a moment silently. Each
 * call that plays, rewinds or kills raises `_pass`, by which an outer call notices after a
 * callback that it has been overtaken and must stop.
 */
#include "engine/tween/timeline/Timeline.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr double Endless = std::numeric_limits<double>::infinity();
/// Keeps rounding from costing a whole frame when the frames add up to exactly the length.
constexpr double Slack = 1e-6;

} // namespace

double Timeline::GetTotalSeconds() const {
    return loops == LoopForever ? Endless : delay + loops * GetLoopSeconds();
}

void Timeline::PlayTo(double time) {
    // Stored before the checks, so that the delay itself counts down.
    _time = time;
    if (!IsPlaying() || !target.IsAlive() || time < delay)
        return;

    const unsigned pass = ++_pass;
    try {
        if (!std::exchange(_hasStarted, true))
            OnStart.Raise();
        // An endless time makes each remaining loop run to its exact length.
        if (!IsOvertaken(pass))
            PlayLoops(time + Slack >= GetTotalSeconds() ? Endless : time - delay, pass);
    } catch (...) {
        ReportError(std::current_exception());
        Kill();
    }
}

void Timeline::PlayLoops(double elapsed, unsigned pass) {
    if (!std::exchange(_hasBegun, true))
        Begin();

    const double length = GetLoopSeconds();
    if (loops == LoopForever && length > 0) {
        // After a long pause, whole rounds are skipped rather than played one by one.
        const auto behind = static_cast<std::int64_t>(elapsed / length) - _loop;
        // An even number is skipped, so that a yoyo keeps its direction: 10 rounds behind, it
        // skips 8 and plays the rest.
        _loop += std::max<std::int64_t>(0, behind / 2 - 1) * 2;
    }

    do {
        const double time = std::min(elapsed - static_cast<double>(_loop) * length, length);
        // On the way back a sequence is only posed, so its parts raise no events then.
        IsBackwards(_loop) ? PoseLoop(length - time) : PlayLoop(time);
        if (IsOvertaken(pass))
            return;
        if (time >= length && _loop + 1 == loops)
            return Finish(pass);
        OnUpdate.Raise();
        if (time < length || IsOvertaken(pass))
            return;

        // A backward loop begins where the last one ended; a forward one needs the start shown and
        // the parts of a sequence reset.
        if (!IsBackwards(++_loop))
            RewindLoop();
        OnLoop.Raise();
    } while (!IsOvertaken(pass) && (length > 0 || loops != LoopForever));
}

void Timeline::Finish(unsigned pass) {
    _isComplete = true;
    for (const Event<>* event : {&OnUpdate, &OnLoop, &OnComplete}) {
        event->Raise();
        // Unlike `IsOvertaken`, this ignores a lost target, so `OnComplete` still follows.
        if (pass != _pass)
            return;
    }
    if (isKept || isNested)
        waiters.WakeAll();
    else
        Kill();
}

void Timeline::Pose(double time) {
    // Before `Begin` there is no start value to show.
    if (!_hasBegun || _isKilled || !target.IsAlive())
        return;
    const double length = GetLoopSeconds();
    const double elapsed = std::clamp(time, double{delay}, GetTotalSeconds()) - delay;
    // With two loops of 2 seconds, 2.5 is 0.5 into the second; exactly 4 stays at the end of the
    // second.
    const int loop = length > 0 ? std::min(static_cast<int>(elapsed / length), loops - 1) : 0;
    const double within = std::min(elapsed - loop * length, length);
    PoseLoop(IsBackwards(loop) ? length - within : within);
}

void Timeline::Rewind() {
    if (_isKilled)
        return;
    ++_pass;
    _time = 0;
    _loop = 0;
    // `_hasBegun` stays set, so a restart uses the start value that was read the first time.
    _hasStarted = _isComplete = false;
    if (_hasBegun && target.IsAlive())
        RewindLoop();
}

void Timeline::Complete() {
    if (loops != LoopForever)
        PlayTo(GetTotalSeconds());
}

void Timeline::Kill() {
    // Marked first, so that a callback that kills it again does nothing.
    if (std::exchange(_isKilled, true))
        return;
    ++_pass;
    KillParts();
    OnKill.Raise();
    waiters.WakeAll();
}

} // namespace Engine
