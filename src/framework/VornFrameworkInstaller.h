#pragma once

#include "framework/container/DiContainer.h"

namespace VornGames::Framework {

/// Binds the framework's and the backend's services. The composition root adds the `VornFrameworkSettings`, the
/// remote configs, and what stands behind the interfaces to the platform.
struct VornFrameworkInstaller {
    static void Install(DiContainer& container);
};

} // namespace VornGames::Framework
