#include "engine/async/Cancellation.h"

namespace Engine {
namespace {

using State = Detail::CancellationState;
/// A cancellation comes at every renewal of a source, which game code does at each hit, so the list is pooled.
using MarkedStates = std::vector<std::shared_ptr<State>, PoolAllocator<std::shared_ptr<State>>>;

/// Marks every linked token before anything is woken, so that nobody sees a cancellation half done.
void MarkCancelled(const std::shared_ptr<State>& state, MarkedStates& marked) {
    if (!state || std::exchange(state->cancelled, true))
        return;
    marked.push_back(state);
    for (const auto& linked : std::exchange(state->linked, {}))
        MarkCancelled(linked.lock(), marked);
}

} // namespace

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled())
        throw OperationCancelled{};
}

void CancellationToken::OnCancelled(Callback<> callback) const {
    if (IsCancelled())
        callback();
    else if (_state)
        _state->onCancelled.Subscribe(std::move(callback));
}

void CancellationToken::WakeOnCancel(Waker waker) const {
    if (_state)
        _state->waiters.Add(std::move(waker));
}

CancellationSource::CancellationSource() {
    _token._state = std::allocate_shared<State>(PoolAllocator<State>{});
}

CancellationSource CancellationSource::LinkedTo(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    for (const CancellationToken& token : tokens) {
        if (token.IsCancelled()) {
            source.Cancel();
        } else if (token._state) {
            std::erase_if(token._state->linked, [](const auto& each) { return each.expired(); });
            token._state->linked.push_back(source._token._state);
        }
    }
    return source;
}

void CancellationSource::Cancel() const {
    MarkedStates marked;
    MarkCancelled(_token._state, marked);
    for (const auto& state : marked) {
        std::exchange(state->onCancelled, {}).Raise();
        state->waiters.WakeAll();
    }
}

void CancellationSource::CancelAndRenew() {
    std::exchange(*this, {}).Cancel();
}

} // namespace Engine
