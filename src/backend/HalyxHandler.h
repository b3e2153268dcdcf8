/*
 * Joins the start of the client library with the flags that describe the login. The ready flag is
 * raised by InitAsync and stays up through a reload. The login flags are written through the
 * setters alone, and a reload does not touch them either.
 */
#pragma once

#include "backend/IHalyxHandlerProvider.h"
#include "framework/container/DiContainer.h"
#include "framework/lifecycle/Initializers.h"

namespace VornGames::Framework::VornHalyx {

/// Starts the client library, holds the state of the login, and can start all the backend's services over.
class HalyxHandler : public Object, public IHalyxHandlerInitializer, public IHalyxHandlerProvider {
public:
    explicit HalyxHandler(Ref<DiContainer> container) : _container(std::move(container)) {}

    bool IsReady() const override { return _isReady; }
    Task<> InitAsync() override;

    // When a new login begins over an existing one, both flags are true: this gives false, while
    // IsSessionLoggedIn still gives true.
    bool IsLoggedIn() const override { return _isLoggedIn && !_isLoginInProgress; }
    bool IsLoginInProgress() const override { return _isLoginInProgress; }
    bool IsSessionLoggedIn() const override { return _isLoggedIn; }
    void SetIsLoginInProgress(bool value) override { _isLoginInProgress = value; }
    void SetIsLoggedIn(bool value) override { _isLoggedIn = value; }

    void RestartFromSplashScreen() override { RestartFromSplashScreenAction.Raise(); }
    // Does not wait for the reload, so the services may still be starting after it returns.
    void Reload() override { ReloadAsync().Forget(); }

private:
    Task<> ReloadAsync();

    Ref<DiContainer> _container;
    bool _isReady = false;
    bool _isLoginInProgress = false;
    bool _isLoggedIn = false;
};

} // namespace VornGames::Framework::VornHalyx
