#pragma once

#include "ads_privacy/privacy/tcf/ConsentFactory.h"
#include "backend/configuration/IAppConfigurationProvider.h"
#include "framework/configs/VornFrameworkConfigs.h"
#include "framework/logging/IDebugAdapter.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// Shows the TCF consent dialog at start-up where the remote configuration switches it on, and later on request.
class TcfConsentService : public Object {
public:
    TcfConsentService(Ref<IAppConfigurationProvider> appConfiguration, Ref<ConsentFactory> consentFactory,
                      Ref<Common::IDebugAdapter> debugAdapter, Ref<Configs::VornFrameworkConfigs> configs)
        : _appConfiguration(std::move(appConfiguration)),
          _consentFactory(std::move(consentFactory)),
          _debugAdapter(std::move(debugAdapter)),
          _configs(std::move(configs)) {}

    /// With false it sets the library up, and asks the player nothing.
    Task<> StartAsync(bool isTcfConsentDialogEnabled);
    /// Cancels what is under way. There is no options dialog after this.
    void Dispose();

    bool IsOptionsDialogRequired() const { return _consent && _consent->IsOptionsDialogRequired(); }
    Task<> OnShowOptionsDialogButtonClicked();

private:
    Task<bool> ReadSwitch();

    Ref<IAppConfigurationProvider> _appConfiguration;
    Ref<ConsentFactory> _consentFactory;
    Ref<Common::IDebugAdapter> _debugAdapter;
    Ref<Configs::VornFrameworkConfigs> _configs;
    CancellationSource _cts;
    /// Absent where the dialog is switched off.
    Owned<Tcf::Consent> _consent;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
