#pragma once

#include "engine/async/Coroutine.h"
#include "engine/base/Event.h"

namespace Engine {

namespace Detail {

struct CancellationState {
    bool cancelled = false;
    std::vector<std::weak_ptr<CancellationState>> linked;
    Event<> onCancelled;
    WaitList waiters;
};

} // namespace Detail

/// Tells work that it is no longer wanted. Cheap to copy. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return _state && _state->cancelled; }
    void ThrowIfCancelled() const;
    /// Calls back on cancellation; at once, if that has happened.
    void OnCancelled(Callback<> callback) const;
    void WakeOnCancel(Waker waker) const;

private:
    friend CancellationSource;

    std::shared_ptr<Detail::CancellationState> _state;
};

/// Hands out tokens and cancels them. Dropping a source leaves its tokens as they are; assign `{}` for a fresh one.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled as soon as any of these is.
    static CancellationSource LinkedTo(std::initializer_list<CancellationToken> tokens);

    const CancellationToken& GetToken() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }

    /// Waits that hold the token end inside this call.
    void Cancel() const;
    /// Cancels the tokens given out so far, and goes on with a fresh one.
    void CancelAndRenew();

private:
    CancellationToken _token;
};

} // namespace Engine
