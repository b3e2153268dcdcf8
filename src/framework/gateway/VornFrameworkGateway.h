#pragma once

#include "framework/container/DiContainer.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "framework/gateway/IVornFrameworkInitializer.h"
#include "framework/lifecycle/VornFrameworkDisposer.h"
#include "framework/logging/IDebugAdapter.h"

namespace VornGames::Framework {

namespace VornHalyx {
class IHalyxHandlerProvider;
}

/// Starts and restarts the framework, and tells its services when the game leaves the screen and comes back.
class VornFrameworkGateway : public Object, public IVornFrameworkGateway {
public:
    VornFrameworkGateway(Ref<IVornFrameworkInitializer> initializer, Ref<IVornFrameworkDisposer> disposer,
                         Ref<Common::IDebugAdapter> debugAdapter,
                         Ref<VornHalyx::IHalyxHandlerProvider> halyxHandlerProvider, const Ref<DiContainer>& container);

    /// Begins the start-up, which then runs over the coming frames.
    void Initialize();
    /// Ends the start-up, if it is running, and tears the services down.
    void Dispose();

    bool IsReady() const override { return _isReady; }
    void Restart() override;
    void OnGamePlayed(const Analytics::GameEvent& gameEvent, bool canShowAd) override;

protected:
    void OnMade() override;

private:
    Task<> StartUp();
    void HandlePause(bool paused);
    void HandleFocus(bool hasFocus);

    Ref<IVornFrameworkInitializer> _initializer;
    Ref<IVornFrameworkDisposer> _disposer;
    Ref<Common::IDebugAdapter> _debugAdapter;
    Ref<VornHalyx::IHalyxHandlerProvider> _halyxHandlerProvider;
    CancellationSource _cts;
    bool _isReady = false;
};

} // namespace VornGames::Framework
