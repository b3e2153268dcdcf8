#pragma once

#include "app/shell/state/ProjectInfo.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace App {

/// The way in without a loading screen: goes straight to the menu once the framework is ready.
class BootController : public Component, public IInjectionReady {
public:
    void OnReady() override;

private:
    Task<> LoadMenuWhenReady();

    Inject<ProjectInfo> _projectInfo{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    DESCRIBE(BootController, (Component))
};

} // namespace App
