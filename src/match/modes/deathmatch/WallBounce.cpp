#include "match/modes/deathmatch/WallBounce.h"

#include "match/Ground.h"
#include "match/arena/ArenaController.h"

namespace Game::Deathmatch {

namespace {

/// How far inside the ring's edge a ball turns.
constexpr float ArenaOffset = 0.5f;

} // namespace

void WallBounce::KeepInside(BallController& ball) {
    const float limit = _arena->GetRadius() - ArenaOffset;
    const Vec3 position = ball.GetPosition();
    if (glm::length(position + ball.GetDirection() * ball.GetRadius()) < limit)
        return;

    const Vec3 outwards = Ground::Direction({}, position);
    // A long frame may have carried it through the wall.
    const float overshoot = glm::length(Ground::Flatten(position)) - limit;
    ball.GetNode().SetPosition(position - outwards * std::max(overshoot, 0.0f));
    Bounce(-outwards);
}

} // namespace Game::Deathmatch
