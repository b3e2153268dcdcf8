#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::Common {

/// Runs a callback again after waits that grow, in scaled game time. It is a member of whoever it calls back, as an
/// `Owned<ExpBackoff>`, and so never outlives them.
class ExpBackoff : public Object {
public:
    /// Seconds; the last is repeated. Empty for 1, 2, 5, 10, 25, 45 and 60.
    using Delays = std::vector<float>;

    /// `name` is for the log.
    void Init(std::function<void()> callback, Delays delays = {}, std::string name = {});
    /// For a callback that is awaited. Cancelling `token` ends the back-off for good.
    void Init(std::function<Task<>()> asyncCallback, Delays delays, CancellationToken token, std::string name);

    /// One attempt after the next delay, beside any that is still waiting. Never fails.
    Task<> Restart();
    /// Attempts until one succeeds.
    Task<> RestartRecursive();
    /// Drops the attempts that are waiting; the next one waits the first delay again.
    void Stop();

private:
    CancellationSource BeginAttempt() const;
    Task<> Invoke(float waited) const;
    void Advance();
    void Log(std::string_view text) const;

    Delays _delays;
    std::function<Task<>()> _callback;
    std::size_t _attemptCount = 0;
    CancellationSource _cts;
    CancellationToken _ownerToken;
    std::string _name;
};

} // namespace VornGames::Framework::Common
