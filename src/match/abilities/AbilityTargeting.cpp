#include "match/abilities/AbilityTargeting.h"

#include "match/Ground.h"

namespace Combat {

namespace {

/// Between the ball and the portal that opens in front of it.
constexpr float PortalGap = 1.5f;

/// Up the court for the player and down it for the others, but not beyond the middle line.
Vec3 PlacePortalAhead(const Game::BallController& ball, bool isPlayer) {
    const Vec3 at = ball.GetPosition();
    const float lead = 2 * ball.GetRadius() + PortalGap;
    return {at.x, at.y, isPlayer ? std::min(at.z + lead, 0.0f) : std::max(at.z - lead, 0.0f)};
}

} // namespace

AbilityTargeting AbilityTargeting::AtOpponents(Ref<Game::AgentController> owner, Ref<Game::AgentManager> agents,
                                               Ref<Game::IBallManager> balls, BallToVector portalOutPosition) {
    const bool isPlayer = owner == agents->Current;
    AbilityTargeting targeting;
    targeting.targetDirection = [agents](const Game::BallController& ball) {
        return Game::Ground::Direction(ball.GetPosition(), agents->GetAgentById(ball.TargetAgentId).GetPosition());
    };
    targeting.zigZagDirection = [owner, isPlayer](const Game::BallController& ball, float magnitude) {
        return Vec3{owner->GetPosition().x >= ball.GetPosition().x ? -1 : 1, 0, isPlayer ? magnitude : -magnitude};
    };
    targeting.portalInPosition = [isPlayer](const auto& ball) { return PlacePortalAhead(ball, isPlayer); };
    targeting.portalOutPosition = std::move(portalOutPosition);
    targeting.canPlay = [balls] { return !balls->GetActiveBalls().empty(); };
    return targeting;
}

} // namespace Combat
