#pragma once

#include "app/configs/ApplicationConfigs.h"
#include "content/addressables/IAddressableService.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace App {

/// The debug console's page "Misc".
class DebugMiscOptions : public Object, public IInjectionReady {
public:
    void OnReady() override;

private:
    /// Loads a template by its content key, as a costume's model is loaded, and says what came.
    Task<> LoadTemplate(std::string key);

    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<Content::IAddressableService> _addressableService{this};
    std::string _templateKey;
    std::string _loadedTemplate = "none";
    Inject<ApplicationConfigs> _applicationConfigs{this};
};

} // namespace App
