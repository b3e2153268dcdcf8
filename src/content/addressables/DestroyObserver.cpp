#include "content/addressables/DestroyObserver.h"

namespace Content {

namespace {

/// Free, since the observer is gone by the time the action runs.
Task<> RunAtEndOfFrame(std::function<void()> action) {
    co_await Wait::EndOfFrame();
    action();
}

} // namespace

void DestroyObserver::OnDestroy() {
    if (_onDestroyAction)
        RunAtEndOfFrame(std::move(_onDestroyAction)).Forget();
}

} // namespace Content
