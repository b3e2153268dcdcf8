/*
 * Counts a ball as in contact while the centres are no further apart than both world scales added,
 * so 3 and 0.5 reach 3.5.
 */
#include "match/agents/AgentSwingSphereCollider.h"

#include "match/Ground.h"
#include "match/balls/BallController.h"

namespace Game {

void AgentSwingSphereCollider::Start() {
    // Set locally, so that a parent's scale still multiplies it.
    _colliderTransform->SetLocalScale(Vec3{_settings->RadiusRange.max});
}

bool AgentSwingSphereCollider::IsInContact(const BallController& ball) const {
    const Node& sphere = ball.SphereCollider->GetNode();
    const float reach = _colliderTransform->GetWorldScale().x + sphere.GetWorldScale().x;
    return Ground::Distance(_colliderTransform->GetPosition(), sphere.GetPosition()) <= reach;
}

} // namespace Game
