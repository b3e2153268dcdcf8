/*
 * Sets multi-touch anew at each ContextChanged, which RefreshContext raises after storing the
 * type.
 */
#include "app/shell/state/ProjectInputSettings.h"

#include "engine/input/Input.h"

namespace App {

void ProjectInputSettings::OnReady() {
    _projectInfo->ContextChanged.Subscribe(
        this, [this] { System<Input>().isMultiTouchEnabled = _projectInfo->ContextType == ContextType::Game; });
}

} // namespace App
