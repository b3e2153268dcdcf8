/*
 * Checks the ball against each pair of walls in turn, so that in a corner it is pushed back and
 * bounced on both axes.
 */
#include "match/modes/classic/WallBounce.h"

#include "match/arena/ArenaManager.h"

namespace Game::Classic {

void WallBounce::KeepInside(BallController& ball) {
    constexpr float Clearance = 0.01f;

    // Limits the ball's centre: a half size of 5 and a radius of 0.3 leave 4.7.
    const Vec2 reach = _arenaManager->CurrentLayout->XZSize - ball.GetRadius();
    for (const auto& [axis, limit] : {std::pair{Axis::Right, reach.x}, std::pair{Axis::Forward, reach.y}}) {
        const float offset = glm::dot(ball.GetPosition(), axis);
        if (std::abs(offset) <= limit)
            continue;
        const Vec3 inwards = offset > 0 ? -axis : axis;
        // With that limit, a centre at 5 moves back by 0.31 to 4.69. The clearance keeps it from
        // counting as outside again at once.
        ball.GetNode().SetPosition(ball.GetPosition() + inwards * (std::abs(offset) - limit + Clearance));
        Bounce(inwards);
    }
}

} // namespace Game::Classic
