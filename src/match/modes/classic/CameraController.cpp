/*
 * Steers the camera through a node of its own: Awake creates the node and has the virtual camera
 * follow it, Start puts it on the goal at once, and Update then eases it along.
 */
#include "match/modes/classic/CameraController.h"

#include "core/feedback/CameraShakeManager.h"
#include "match/agents/AgentManager.h"
#include "match/balls/IBallManager.h"

namespace Game::Classic {

void CameraController::Awake() {
    _target = Node::Create("CameraTargetFollow");
    _virtualCamera->follow = _target;
    System<CameraShakeManager>().SetDefaultCamera(_virtualCamera);
}

void CameraController::Update() {
    // Unscaled time keeps the camera's pace in slow motion. At 60 frames a second and a smoothing
    // of 5, a frame covers about a twelfth of the way left.
    _target->SetPosition(Math::Lerp(_target->GetPosition(), GetGoal(), Time::GetUnscaledDeltaTime() * _smoothing));
}

Vec3 CameraController::GetGoal() const {
    const Vec3 player = _agentManager->Current->GetPosition();
    const BallController* ball = _ballManager->GetFirstActiveBall();
    return ball ? Math::Lerp(player, ball->GetPosition(), _followIntensity) : player;
}

} // namespace Game::Classic
