/*
 * Awaits an erasure request, then shows the notice if the result calls for it. StartAsync and
 * RequestErasureAsync share ShowNoticeIfDue for this, while IsErasureRequested asks the backend
 * and shows nothing.
 */
#include "ads_privacy/privacy/erasure/ErasureService.h"

#include "ads_privacy/privacy/common/TimeLimit.h"

namespace VornGames::Framework::VornHalyx::Privacy {

Task<> ErasureService::StartAsync() {
    co_await WithTimeLimit(ShowNoticeIfDue(_eraser.Get().GetErasureStateAsync()));
}

Task<ErasureService::Erasure> ErasureService::RequestErasureAsync() {
    co_return co_await ShowNoticeIfDue(_eraser.Get().RequestErasureAsync());
}

Task<bool> ErasureService::IsErasureRequested() {
    const Erasure erasure = co_await _eraser.Get().GetErasureStateAsync();
    co_return erasure.IsRequested();
}

Task<ErasureService::Erasure> ErasureService::ShowNoticeIfDue(Task<Erasure> request) {
    const Erasure erasure = co_await request;
    if (erasure.IsRequested()) {
        const Owned<Halyx::ErasureDialog> dialog = _dialogFactory->Create();
        // Has to finish before ShowAsync, which shows nothing without the date. If it throws, the
        // caller's task fails too.
        co_await dialog->InitializeAsync();
        co_await dialog->ShowAsync();
    }
    // This is the state from before the notice, so it can still say scheduled after a
    // cancellation.
    co_return erasure;
}

} // namespace VornGames::Framework::VornHalyx::Privacy
