#pragma once

#include "framework/container/DiContainer.h"

namespace Composition {

/// The backend that the game talks to.
struct ServerAccess {
    std::string url;
    std::string clientSecret;
};

/// Binds every service that lives for the whole run, in `System<DiContainer>()`. None is made yet, so a test can still
/// put its own in the place of one.
void InstallServices(const ServerAccess& server);
/// Loads the entry scene and begins the framework's start-up.
void StartServices();
void StopServices();

} // namespace Composition
