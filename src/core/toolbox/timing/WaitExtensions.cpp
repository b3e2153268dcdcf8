/*
 * The helpers differ only in the wait they build: each hands it to the shared coroutine
 * `CallAfter` and starts that on the owner. `ExecuteInline` needs no owner and drives a routine in
 * a loop on the spot.
 */
#include "core/toolbox/timing/WaitExtensions.h"

namespace Kto::Toolbox::WaitExtensions {
namespace {

// The parameters are taken by value because the coroutine outlives the call that made it;
// references could dangle after the first wait.
Routine CallAfter(Wait wait, int times, std::function<void()> callback) {
    // Each round awaits a fresh copy, which leaves `wait` itself untouched for the next.
    for (int i = 0; i < times; ++i)
        co_await Wait{wait};
    if (callback)
        callback();
}

} // namespace

RoutineHandle WaitUntil(Component* owner, std::function<bool()> predicate, std::function<void()> callback) {
    return owner->StartRoutine(CallAfter(Wait::Until(std::move(predicate)), 1, std::move(callback)));
}

RoutineHandle WaitForFrames(Component* owner, int frameCount, std::function<void()> callback) {
    return owner->StartRoutine(CallAfter(Wait::EndOfFrame(), frameCount, std::move(callback)));
}

RoutineHandle WaitForSeconds(Component* owner, float seconds, std::function<void()> callback) {
    return owner->StartRoutine(CallAfter(Wait::Seconds(seconds), 1, std::move(callback)));
}

RoutineHandle WaitForSecondsRealtime(Component* owner, float seconds, std::function<void()> callback) {
    return owner->StartRoutine(CallAfter(Wait::RealSeconds(seconds), 1, std::move(callback)));
}

void ExecuteInline(Routine routine, std::chrono::milliseconds timeout, std::string_view name) {
    // Not the engine's clock, which may be a virtual one that stands still meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (const RoutineHandle running = std::move(routine).Start(); running.IsRunning(); running.SkipWait()) {
        // The deadline is checked only between steps, so a single long step is not cut short.
        // `Stop` does not leave the loop; the next `IsRunning` does.
        if (timeout.count() != 0 && std::chrono::steady_clock::now() > deadline) {
            Log::Error("[Enumerator] Enumerator '{}' timed-out while executing inline", name);
            running.Stop();
        }
    }
}

} // namespace Kto::Toolbox::WaitExtensions
