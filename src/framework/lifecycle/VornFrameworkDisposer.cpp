/*
 * Passes each teardown phase on to the services in its lists, and leaves the lists as they are for
 * the next restart.
 */
#include "framework/lifecycle/VornFrameworkDisposer.h"

namespace VornGames::Framework {

VornFrameworkDisposer::VornFrameworkDisposer(std::vector<Ref<IVornFrameworkDisposable>> vornFrameworkDisposables,
                                             std::vector<Ref<IVornDisposable>> vornDisposables)
    : _vornFrameworkDisposables(std::move(vornFrameworkDisposables)), _vornDisposables(std::move(vornDisposables)) {}

void VornFrameworkDisposer::BeforeDispose() {
    for (const auto& disposable : _vornDisposables)
        disposable->BeforeDispose();
}

void VornFrameworkDisposer::Dispose() {
    // By the time the second loop runs, the framework's services are down, so work that needs them
    // belongs in `BeforeDispose`.
    for (const auto& disposable : _vornFrameworkDisposables)
        disposable->Dispose();
    for (const auto& disposable : _vornDisposables)
        disposable->Dispose();
}

} // namespace VornGames::Framework
