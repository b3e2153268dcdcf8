#pragma once

#include "app/Prelude.h"
#include "framework/container/DiContainer.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Composition {

/// The bridge between the two halves of the program. The framework keeps its services in a container that lasts from
/// launch to quit; this binds those that the game needs in the game's injector, afresh for each run.
class VornContext : public Object {
public:
    explicit VornContext(Ref<VornGames::Framework::DiContainer> container) : _container(std::move(container)) {}

    /// Before the run's first context wakes.
    void Install();

protected:
    void OnMade() override;

private:
    template <class T>
    void Forward();

    Ref<VornGames::Framework::DiContainer> _container;
};

} // namespace Composition
