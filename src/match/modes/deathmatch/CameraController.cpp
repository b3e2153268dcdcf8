/*
 * Fills the target group that frames the picture: the player goes in at the start, and each ball
 * when Update first finds it among the spawned ones.
 */
#include "match/modes/deathmatch/CameraController.h"

#include "core/feedback/CameraShakeManager.h"
#include "match/agents/AgentManager.h"
#include "match/balls/IBallManager.h"

namespace Game::Deathmatch {

namespace {

// The same for the player and the balls, so neither pulls the framing harder.
constexpr float Weight = 100;
constexpr float AgentRadius = 1;

} // namespace

void CameraController::Start() {
    System<CameraShakeManager>().SetDefaultCamera(_virtualCamera);
    _targetGroup->AddMember(&_agentManager->Current->GetNode(), Weight, AgentRadius);
}

void CameraController::Update() {
    for (const Ref<BallController>& ball : _ballManager->GetSpawnedBalls()) {
        // Update sees the same ball frame after frame, and would otherwise add it each time.
        if (!_targetGroup->HasMember(&ball->GetNode()))
            _targetGroup->AddMember(&ball->GetNode(), Weight, ball->GetRadius());
    }
}

} // namespace Game::Deathmatch
