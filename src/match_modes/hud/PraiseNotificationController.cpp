/*
 * Shows the notice that belongs to the shot type of the current agent's successful deflection,
 * after hiding the others so that no two overlap.
 */
#include "match_modes/hud/PraiseNotificationController.h"

namespace Game {

void PraiseNotificationController::Start() {
    _follower = Node::Create("PraiseTextFollower");
    _worldTargetPin->SetTarget(_follower);
    _agentManager->Current->OnDeflectSuccess.Subscribe(this, &PraiseNotificationController::Praise);
}

void PraiseNotificationController::ClearAll() const {
    for (const auto& [shotType, notice] : _notifications)
        notice->Hide();
}

void PraiseNotificationController::Praise(const AgentDeflectSuccessInfo& info) {
    ClearAll();
    // The follower is moved only here, so the notice does not trail the agent afterwards.
    _follower->SetPosition(_agentManager->Current->GetPosition());
    _notifications.At(info.ShotType)->Show();
}

} // namespace Game
