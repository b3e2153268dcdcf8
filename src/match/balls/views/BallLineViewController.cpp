/*
 * Redraws a two-point line from the ball to its target in each late update, coloured by whether
 * that target is the player, and hides it while the ball cannot be struck.
 */
#include "match/balls/views/BallLineViewController.h"

#include "match/Ground.h"

namespace Game {

namespace {

constexpr float HeightAboveFloor = 0.04f;

Vec3 OnFloor(Vec3 point) {
    // Both ends get this same height, however high the ball is.
    return Ground::Flatten(point) + Axis::Up * HeightAboveFloor;
}

} // namespace

void BallLineViewController::LateUpdate() {
    const BallController& ball = *_ballController;
    _lineRenderer->SetEnabled(ball.CanBeStruck());
    if (!ball.CanBeStruck())
        return;
    const Vec3 target = _agents->GetAgentPosition(ball.TargetAgentId);
    _lineRenderer->points = {OnFloor(ball.GetPosition()), OnFloor(target)};
    _lineRenderer->tint = ball.TargetAgentId == _agents->GetCurrentId() ? _playerLineColor : _opponentLineColor;
}

} // namespace Game
