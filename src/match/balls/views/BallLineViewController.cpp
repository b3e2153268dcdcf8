#include "match/balls/views/BallLineViewController.h"

#include "match/Ground.h"
#include "match/agents/AgentManager.h"

namespace Game {

namespace {

constexpr float HeightAboveFloor = 0.04f;

Vec3 OnFloor(Vec3 point) {
    return Ground::Flatten(point) + Axis::Up * HeightAboveFloor;
}

} // namespace

void BallLineViewController::LateUpdate() {
    const BallController& ball = *_ballController;
    _lineRenderer->SetEnabled(ball.CanBeStruck());
    if (!ball.CanBeStruck())
        return;
    const Vec3 target = _agentManager->GetAgentById(ball.TargetAgentId).GetPosition();
    _lineRenderer->points = {OnFloor(ball.GetPosition()), OnFloor(target)};
    _lineRenderer->tint = ball.TargetAgentId == _agentManager->GetCurrentId() ? _playerLineColor : _opponentLineColor;
}

} // namespace Game
