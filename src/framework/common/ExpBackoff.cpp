/*
 * Runs a callback after a delay taken from a list, moving one step along the list with each
 * attempt. Init must come first, since it supplies the callback and the delays. Restart makes one
 * attempt, RestartRecursive repeats until success or cancellation, and both share one attempt
 * count, which Stop resets.
 */
#include "framework/common/ExpBackoff.h"

#include "framework/logging/VornLog.h"

namespace VornGames::Framework::Common {
namespace {

constexpr std::string_view TAG = "ExponentialBackoff";

} // namespace

void ExpBackoff::Init(std::function<void()> callback, Delays delays, std::string name) {
    const auto asTask = [callback = std::move(callback)] {
        callback();
        return Task<>::Completed();
    };
    Init(asTask, std::move(delays), {}, std::move(name));
}

void ExpBackoff::Init(std::function<Task<>()> asyncCallback, Delays delays, CancellationToken token, std::string name) {
    _callback = std::move(asyncCallback);
    _delays = delays.empty() ? Delays{1, 2, 5, 10, 25, 45, 60} : std::move(delays);
    // A repeated Init keeps the progress made but must stay inside the new list: a count of 6 with
    // two delays becomes 1. The list is never empty here, so the subtraction cannot wrap around.
    _attemptCount = std::min(_attemptCount, _delays.size() - 1);
    _ownerToken = std::move(token);
    _name = std::move(name);
}

Task<> ExpBackoff::Restart() {
    const CancellationSource attempt = BeginAttempt();
    try {
        // The count moves on only after the wait, so two calls in quick succession both wait 1
        // second by default; the next one then waits 5.
        const float delay = _delays.at(_attemptCount);
        co_await Wait::Seconds(delay, attempt.GetToken());
        // Before the call, because a callback that fails at once asks for the next attempt from inside it.
        Advance();
        co_await Invoke(delay);
    } catch (const std::exception&) {
        Log("CallBack Failed.");
    }
}

Task<> ExpBackoff::RestartRecursive() {
    for (;;) {
        const CancellationSource attempt = BeginAttempt();
        const float delay = _delays.at(_attemptCount);
        try {
            co_await Wait::Seconds(delay, attempt.GetToken());
            Advance();
            co_await Invoke(delay).WithCancellation(attempt.GetToken());
            co_return;
        } catch (const OperationCancelled&) {
            Log("Operation canceled.");
            // Cancellation has to leave the loop; treated like a failure, it would start another
            // attempt.
            throw;
        } catch (const std::exception&) {
            Log("CallBack Failed.");
        }
    }
}

void ExpBackoff::Stop() {
    Log("CallBack Stopped.");
    _attemptCount = 0;
    // Renewed as well as cancelled, so that attempts begun after Stop get a live token.
    _cts.CancelAndRenew();
}

CancellationSource ExpBackoff::BeginAttempt() const {
    Log("CallBack Started.");
    // Either token ends the attempt. The owner's is not renewed, so once it is cancelled, later
    // attempts are cancelled too.
    return CancellationSource::LinkedTo({_cts.GetToken(), _ownerToken});
}

Task<> ExpBackoff::Invoke(float waited) const {
    Log(fmt::format("CallBack Invoked After {} Seconds.", waited));
    return _callback();
}

void ExpBackoff::Advance() {
    // Stops at the last index: with the default seven delays the count stays at 6, and each
    // further wait is 60 seconds.
    _attemptCount = std::min(_attemptCount + 1, _delays.size() - 1);
}

void ExpBackoff::Log(std::string_view text) const {
    VornLog::Log(TAG, "{0} :: Name= {1} Attempt= {2}", text, _name, _attemptCount);
}

} // namespace VornGames::Framework::Common
