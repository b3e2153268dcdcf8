#pragma once

#include "app/shell/state/ProjectInfo.h"

namespace App {

/// Allows several fingers in a match, and only one in the menus.
class ProjectInputSettings : public Object, public IInjectionReady {
public:
    void OnReady() override;

private:
    Inject<ProjectInfo> _projectInfo{this};
};

} // namespace App
