/*
 * Both projectors place a ball between the inner and outer edge of an agent's ring, one by
 * distances on the ground, the other by distances on the screen.
 */
#include "match/input/Projectors.h"

#include "engine/render/cameras/Camera.h"
#include "match/Ground.h"
#include "match/balls/views/BallEdgeController.h"

namespace Game {

float WorldProjector::GetNormalizedDistance(const AgentController& agent, const BallController& ball) const {
    const auto [inner, outer] = agent.GetRadiusRange();
    // Not clamped: in a ring from 2 to 4, a ball at 3 gives 0.5 and one at 1.5 gives -0.25.
    return (agent.GetFlattenDistance(ball) - inner) / (outer - inner);
}

float ScreenSpaceProjector::GetNormalizedDistance(const AgentController& agent, const BallController& ball) const {
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera)
        return WorldProjector::GetNormalizedDistance(agent, ball);

    const View view = camera->GetView();
    const auto seen = [&](Vec3 point) { return Vec2{view.WorldToScreen(point)}; };
    const FloatRange ring = agent.GetRadiusRange();
    const Vec3 foot = Ground::Flatten(agent.GetPosition());
    const Vec3 outwards = Ground::Direction(foot, ball.GetPosition());

    const Vec2 inner = seen(foot + outwards * ring.min);
    const Vec2 outer = seen(foot + outwards * ring.max);
    const Vec2 centre = seen(ball.GetPosition());
    const float ballRadius = glm::distance(centre, seen(ball.EdgeController->GetEdge().GetPosition()));
    // The ball's radius brings it nearer: 50 pixels from the inner edge, with a radius of 10 and a
    // ring 80 wide, it gives 0.5.
    return (glm::distance(centre, inner) - ballRadius) / glm::distance(outer, inner);
}

} // namespace Game
