/*
 * Holds the start-up back while the configuration names a later version than the running one.
 * `InitAsync` reads that version, so the configuration has to be loaded before it runs; in the
 * entry scene it then shows the popup and waits until `Dispose` cancels it.
 */
#pragma once

#include "framework/analytics/IVornAnalyticsProvider.h"
#include "framework/configs/VornFrameworkConfigs.h"
#include "framework/lifecycle/Initializers.h"
#include "framework/popups/VornPopupHandler.h"

namespace VornGames::Framework::UpdateController {

/// The loading step that never ends when the configuration names a newer version than this one.
class ForceUpdateService : public Object, public IForceUpdateInitializer, public IVornFrameworkDisposable {
public:
    ForceUpdateService(Ref<Configs::VornFrameworkConfigs> configs, Ref<Analytics::IVornAnalyticsProvider> analytics,
                       Ref<Popup::VornPopupHandler> popupHandler)
        : _configs(std::move(configs)), _analytics(std::move(analytics)), _popupHandler(std::move(popupHandler)) {}

    bool IsReady() const override { return _isReady; }
    Task<> InitAsync() override;
    // Renews the cancellation source as it cancels, so that a later `InitAsync` can wait again.
    void Dispose() override;

private:
    // An equal or newer app passes: 1.3 is up to date when the latest is 1.2.
    bool IsUpToDate() const;

    Ref<Configs::VornFrameworkConfigs> _configs;
    Ref<Analytics::IVornAnalyticsProvider> _analytics;
    Ref<Popup::VornPopupHandler> _popupHandler;
    CancellationSource _cts;
    // Set only at the end of `InitAsync`, so it stays false for as long as the popup blocks.
    bool _isReady = false;
};

} // namespace VornGames::Framework::UpdateController
