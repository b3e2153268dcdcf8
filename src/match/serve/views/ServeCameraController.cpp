/*
 * Switches the serve camera on at `OnPrepare` and off at `OnServe` or `OnEndServe`.
 */
#include "match/serve/views/ServeCameraController.h"

#include "match/serve/AgentServeController.h"

namespace Game {

void ServeCameraController::OnAgentsCreated() {
    auto& serve = GetPlayerComponent<AgentServeController>();
    serve.OnPrepare.Subscribe(this, &ServeCameraController::TakeOver);
    serve.OnServe.Subscribe(this, [this] { _camera->SetEnabled(false); });
    serve.OnEndServe.Subscribe(this, [this] { _camera->SetEnabled(false); });
}

void ServeCameraController::TakeOver() {
    const Vec3 own = GetNode().GetPosition();
    // Follows the current agent along x only, while y and z stay as they were. Moved before the
    // camera is enabled, so that it starts in place.
    GetNode().SetPosition({_agentManager->Current->GetPosition().x, own.y, own.z});
    _camera->SetEnabled(true);
}

} // namespace Game
