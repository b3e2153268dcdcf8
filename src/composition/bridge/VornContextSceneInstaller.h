#pragma once

#include "app/Prelude.h"
#include "framework/container/DiContainer.h"

namespace Composition {

/// Puts the bridge in place whenever the entry scene wakes. It has to come before that scene's context.
class VornContextSceneInstaller : public Component {
public:
    /// Adds the game's own lifelong services to the framework's container, once, before the first start-up.
    static void InstallBindings(VornGames::Framework::DiContainer& container);

    void Awake() override;

    DESCRIBE(VornContextSceneInstaller, (Component))
};

} // namespace Composition
