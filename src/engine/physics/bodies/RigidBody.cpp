/*
 * Moves a body in and out of the Dynamics simulation as it turns loose or kinematic, or is enabled
 * or disabled.
 */
#include "engine/physics/bodies/RigidBody.h"

#include "engine/physics/bullet/Dynamics.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

void RigidBody::SetKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic)
        return;
    // IsSimulated reads the flag, so removal has to come before the change and adding after it.
    if (IsSimulated())
        System<Dynamics>().Remove(*this);
    _isKinematic = isKinematic;
    if (IsSimulated())
        System<Dynamics>().Add(*this);

    Node& node = GetNode();
    if (!isKinematic && returnsToPose) {
        // The stored pose alone decides the return, even if returnsToPose is cleared meanwhile;
        // the exchange makes sure it is used once.
        _poseToReturnTo.emplace(node.GetLocalPosition(), node.GetLocalRotation());
    } else if (const auto pose = std::exchange(_poseToReturnTo, std::nullopt)) {
        node.SetLocalPosition(pose->first);
        node.SetLocalRotation(pose->second);
    }
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius) {
    if (IsSimulated())
        _explosions.push_back({force, center, radius});
}

void RigidBody::OnEnable() {
    if (!_isKinematic)
        System<Dynamics>().Add(*this);
}

void RigidBody::OnDisable() {
    if (!_isKinematic)
        System<Dynamics>().Remove(*this);
}

} // namespace Engine
