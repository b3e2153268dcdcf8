/*
 * Ties a support request to its three sources: the session gives the account id, the configuration
 * the address to write to, and the settings the application's identifier.
 */
#pragma once

#include "backend/session/ISessionProvider.h"
#include "framework/configs/VornFrameworkConfigs.h"
#include "framework/settings/VornFrameworkSettings.h"
#include "framework/support/ISupportProvider.h"

namespace VornGames::Framework::Support {

/// Begins a mail to the support address of the configuration.
class SupportProvider : public Object, public ISupportProvider {
public:
    // Only stores the references. Their contents are first read in `OpenSupportEmail`, so the
    // configuration may be filled in after construction.
    SupportProvider(Ref<VornHalyx::ISessionProvider> sessionProvider, Ref<Configs::VornFrameworkConfigs> configs,
                    Ref<VornFrameworkSettings> settings)
        : _sessionProvider(std::move(sessionProvider)), _configs(std::move(configs)), _settings(std::move(settings)) {}

    void OpenSupportEmail() override;

private:
    Ref<VornHalyx::ISessionProvider> _sessionProvider;
    Ref<Configs::VornFrameworkConfigs> _configs;
    Ref<VornFrameworkSettings> _settings;
};

} // namespace VornGames::Framework::Support
