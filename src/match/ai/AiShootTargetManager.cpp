/*
 * Picks the direction of a computer's shot. The line from the striker through the ball is the
 * starting point: an obstacle on it turns the shot aside, and only a clear line is considered for
 * a registered target. When no target fits, the plain line stands.
 */
#include "match/ai/AiShootTargetManager.h"

#include "core/toolbox/collections/CollectionPools.h"
#include "engine/physics/Physics.h"
#include "match/Ground.h"

namespace Game {

void AiShootTargetManager::Unregister(const Ref<IAiShootTarget>& target) {
    if (const auto first = std::ranges::find(_aiShootTargets, target); first != _aiShootTargets.end())
        _aiShootTargets.erase(first);
}

Vec3 AiShootTargetManager::GetDirection(const BallController& ball, Vec3 origin, float skillLevel) const {
    Random& random = Random::Shared();
    const Vec3 plainAim = Ground::Direction(origin, ball.GetPosition());
    // The cast is as wide as the ball, so an obstacle that would merely graze its side counts too.
    if (Physics::SphereCast(origin, ball.GetRadius(), plainAim, _settings->ObstacleLayer)) {
        const float side = random.Value() > 0.5f ? 1 : -1;
        return Math::AngleAxis(side * _settings->MaxAngleCorrection, Axis::Up) * plainAim;
    }
    if (random.Value() <= _settings->PickUpChance.At(skillLevel))
        return plainAim;
    return AimAtTarget(origin, plainAim).value_or(plainAim);
}

std::optional<Vec3> AiShootTargetManager::AimAtTarget(Vec3 origin, Vec3 plainAim) const {
    auto aims = ListPool::Get<Vec3>();
    for (const Ref<IAiShootTarget>& target : _aiShootTargets) {
        if (!target)
            continue;
        const Vec3 aim = Ground::Direction(origin, target->GetTransform().GetPosition());
        // With a limit of 10 degrees, a target 8 degrees off the plain line is kept and one 12
        // degrees off is dropped, so a shot is never bent further than past an obstacle.
        if (Math::Angle(plainAim, aim) <= _settings->MaxAngleCorrection)
            aims.push_back(aim);
    }
    if (aims.empty())
        return {};
    return Random::Shared().Pick(aims);
}

} // namespace Game
