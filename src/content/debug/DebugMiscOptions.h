#pragma once

#include "app/configs/ApplicationConfigs.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace App {

/// The debug console's page "Misc".
class DebugMiscOptions : public Object, public IInjectionReady {
public:
    void OnReady() override;

private:
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<ApplicationConfigs> _applicationConfigs{this};
};

} // namespace App
