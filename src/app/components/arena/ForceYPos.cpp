#include "app/components/arena/ForceYPos.h"

namespace App {

namespace {

constexpr float OutOfSight = -40;

} // namespace

void ForceYPos::OnEnable() {
    if (unparent && GetNode().GetParent())
        GetNode().SetParent(nullptr, Keep::WorldPose);
}

void ForceYPos::Update() {
    if (!followTarget) {
        // Having left the target's tree, it would otherwise outlive it.
        if (unparent)
            GetNode().Destroy();
        return;
    }
    const bool hides = unparent && !followTarget->IsActiveInHierarchy();
    const Vec3 target = followTarget->GetPosition();
    GetNode().SetPosition({target.x, hides ? OutOfSight : offset, target.z});
}

} // namespace App
