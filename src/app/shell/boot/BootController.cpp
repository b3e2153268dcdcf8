/*
 * Sets the project's context to boot, then waits for the gateway to be ready and loads the menu
 * scene.
 */
#include "app/shell/boot/BootController.h"

#include "app/shell/boot/SceneNames.h"
#include "engine/scene/Scenes.h"

namespace App {

void BootController::OnReady() {
    _projectInfo->RefreshContext(ContextType::Boot);
    LoadMenuWhenReady().Forget();
}

Task<> BootController::LoadMenuWhenReady() {
    co_await Wait::Until([this] { return _gateway->IsReady(); });
    Scenes::Load(SceneNames::Menu);
}

} // namespace App
