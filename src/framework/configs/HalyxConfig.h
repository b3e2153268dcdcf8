#pragma once

#include "backend/configuration/IAppConfigurationProvider.h"
#include "framework/lifecycle/Lifecycle.h"

namespace VornGames::Framework::Configs {

/// A remote-config model, whatever its data: it follows the configuration from `Init` to `Dispose`.
class HalyxConfig : public Object, public IVornInitializable, public IVornDisposable {
public:
    /// What people call it.
    const std::string RuleName;
    /// Its entry in the backend's configuration.
    const std::string ConfigName;
    /// Set by the `ConfigInstaller`. Without one the model keeps its defaults.
    Ref<VornHalyx::IAppConfigurationProvider> AppConfiguration;

    void Init() override;
    void BeforeDispose() override {}
    /// Stops following. The data stays as it is.
    void Dispose() override;

    virtual Json GetConfigData() const = 0;

protected:
    HalyxConfig(std::string ruleName, std::string configName);

private:
    /// False if the configuration's entry cannot be read or is refused, which it logs.
    virtual bool TakeEntry() = 0;
    void LoadEntry();

    bool _isInit = false;
};

} // namespace VornGames::Framework::Configs
