/*
 * Holds a ball inside a box in x and z, then in front of the nearest wall still up. SetArea
 * supplies both box and walls, and the ball's death clears them, after which KeepInside returns at
 * once until a box is set again.
 */
#include "match/modes/wall_smash/BoundsBounce.h"

#include "match/modes/wall_smash/AreaController.h"

namespace Game::WallSmash {

namespace {

/// How far inside the box a ball is put back.
constexpr float Offset = 0.01f;

} // namespace

void BoundsBounce::Awake() {
    GetNode().GetComponent<BallController>()->OnDead.Subscribe(this, [this] {
        _bounds.reset();
        _area = nullptr;
    });
}

void BoundsBounce::SetArea(const AreaController& area) {
    _bounds = area.BallBoundsCollider->GetBounds();
    _area = &area;
}

void BoundsBounce::KeepOutOfWalls(BallController& ball) const {
    // Asks for HasFallen rather than IsStanding, so a wall with no health still stops the ball
    // until it has been met.
    const auto front = std::ranges::find_if_not(_area->GetWalls(), &WallController::HasFallen);
    if (front == _area->GetWalls().end())
        return;
    WallController& wall = **front;
    const Node& node = wall.GetNode();
    const float limit = wall.GetFrontFace(ball);
    const float reach = glm::dot(ball.GetPosition() - node.GetPosition(), node.GetForward());
    if (reach <= limit)
        return;
    ball.GetNode().SetPosition(ball.GetPosition() - node.GetForward() * (reach - limit));
    wall.Meet(ball);
}

void BoundsBounce::KeepInside(BallController& ball) {
    if (!_bounds)
        return;
    const float r = ball.GetRadius();
    const Vec3 p = ball.GetPosition();
    Vec3 placed = p;
    // With max.x 5 and r 0.5, a ball at 4.7 reaches 5.2 and is put at 4.49. Its edge is then at
    // 4.99, so the same position does not bounce twice.
    if (p.x + r > _bounds->max.x) {
        Bounce({-1, 0, 0});
        placed.x = _bounds->max.x - r - Offset;
    }
    if (p.x - r < _bounds->min.x) {
        Bounce({1, 0, 0});
        placed.x = _bounds->min.x + r + Offset;
    }
    if (p.z + r > _bounds->max.z) {
        Bounce({0, 0, -1});
        placed.z = _bounds->max.z - r - Offset;
    }
    if (p.z - r < _bounds->min.z) {
        Bounce({0, 0, 1});
        placed.z = _bounds->min.z + r + Offset;
    }
    if (placed != p)
        ball.GetNode().SetPosition(placed);
    if (_area)
        KeepOutOfWalls(ball);
}

} // namespace Game::WallSmash
