#pragma once

#include "framework/container/DiContainer.h"

namespace VornGames::Framework::VornHalyx {

/// Binds the backend's services. The composition root adds the platform's store, as `IStoreConnection`.
struct VornHalyxInstaller {
    static void Install(DiContainer& container);
};

} // namespace VornGames::Framework::VornHalyx
