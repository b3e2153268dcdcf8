/*
 * Holds each posted callback in its own coroutine until its time comes, then runs it and logs what
 * it throws.
 */
#include "backend/library/core/EventQueue.h"

#include "backend/library/core/Logger.h"

namespace Halyx::EventQueue {
namespace {

Task<> Deliver(Callback<> callback, double delaySeconds, CancellationToken token) {
    // Even a delay of zero waits one frame, so the callback never runs inside Post. The wait is
    // outside the try, so only the callback's own exceptions are logged.
    co_await (delaySeconds > 0 ? Wait::RealSeconds(delaySeconds, token) : Wait::NextFrame(token));
    try {
        callback.CallUnguarded();
    } catch (const std::exception& error) {
        Logger{"EventQueue"}.Error("Exception: {}", error.what());
    }
}

} // namespace

void Post(Callback<> callback, double delaySeconds, CancellationToken token) {
    Deliver(std::move(callback), delaySeconds, std::move(token)).Forget();
}

} // namespace Halyx::EventQueue
