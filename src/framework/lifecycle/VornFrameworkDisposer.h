/*
 * Splits teardown into two calls, which the gateway makes one straight after the other.
 */
#pragma once

#include "framework/lifecycle/Lifecycle.h"

namespace VornGames::Framework {

class IVornFrameworkDisposer {
public:
    virtual ~IVornFrameworkDisposer() = default;
    // Reaches only the `IVornDisposable` objects; the framework's own services get no warning
    // through it.
    virtual void BeforeDispose() = 0;
    virtual void Dispose() = 0;
};

/// Tears the services down for a restart, in binding order.
class VornFrameworkDisposer : public Object, public IVornFrameworkDisposer {
public:
    VornFrameworkDisposer(std::vector<Ref<IVornFrameworkDisposable>> vornFrameworkDisposables,
                          std::vector<Ref<IVornDisposable>> vornDisposables);

    void BeforeDispose() override;
    void Dispose() override;

private:
    // Filled once at construction, so the same objects are torn down at every restart.
    std::vector<Ref<IVornFrameworkDisposable>> _vornFrameworkDisposables;
    std::vector<Ref<IVornDisposable>> _vornDisposables;
};

} // namespace VornGames::Framework
