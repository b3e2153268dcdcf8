#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::VornHalyx {

/// The state of the login, and the means to start the backend's services over.
class IHalyxHandlerProvider {
public:
    /// Asks the gateway for a restart.
    Event<> RestartFromSplashScreenAction;

    virtual ~IHalyxHandlerProvider() = default;

    /// Logged in, and no login is under way.
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsLoginInProgress() const = 0;
    virtual bool IsSessionLoggedIn() const = 0;
    virtual void SetIsLoginInProgress(bool value) = 0;
    virtual void SetIsLoggedIn(bool value) = 0;

    virtual void RestartFromSplashScreen() = 0;
    /// Disposes the backend's services and starts them again on a new session.
    virtual void Reload() = 0;
};

} // namespace VornGames::Framework::VornHalyx
