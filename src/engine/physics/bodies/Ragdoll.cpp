/*
 * Builds a ragdoll's bodies and colliders on the bones that its rig names. Both getters call Build
 * first, which does nothing while the earlier bodies still exist.
 */
#include "engine/physics/bodies/Ragdoll.h"

#include "engine/base/Log.h"

namespace Engine {
namespace {

/// Limbs that spin freely look like rubber.
constexpr float LimbSpinDamping = 0.85f;

} // namespace

const std::vector<Ref<RigidBody>>& Ragdoll::GetBodies() {
    Build();
    return _bodies;
}

const std::vector<Ref<Collider>>& Ragdoll::GetColliders() {
    Build();
    return _colliders;
}

void Ragdoll::Build() {
    // The bodies go with their bones when the model is swapped.
    if (!rig || (!_bodies.empty() && _bodies.front()))
        return;
    _bodies.clear();
    _colliders.clear();
    for (const RagdollRig::Part& part : rig->parts) {
        // A missing bone is logged and skipped. The two lists still match each other by index, but
        // no longer the parts of the rig.
        if (const Ref<Node> bone = GetNode().Find(part.bone))
            AddPart(*bone, part);
        else
            Log::Error("The ragdoll of '{}' has no bone '{}'", GetNode().GetPath(), part.bone);
    }
}

void Ragdoll::AddPart(Node& bone, const RagdollRig::Part& part) {
    const Ref<RigidBody> body = bone.AddComponent<RigidBody>();
    body->SetKinematic(true);
    body->mass = part.mass;
    body->gravityScale = rig->gravityScale;
    body->spinDamping = LimbSpinDamping;
    body->joint = part.joint;
    body->returnsToPose = true;
    _bodies.push_back(body);

    const Ref<CapsuleCollider> capsule = bone.AddComponent<CapsuleCollider>();
    capsule->SetEnabled(false);
    capsule->center = (part.from + part.to) / 2.0f;
    capsule->radius = part.radius;
    // The height includes both round ends: points 0.4 apart with a radius of 0.1 give 0.6.
    capsule->height = glm::distance(part.from, part.to) + 2 * part.radius;
    // Two equal points give no direction, so the capsule keeps its default axis.
    if (part.to != part.from)
        capsule->axis = part.to - part.from;
    _colliders.emplace_back(capsule);
}

} // namespace Engine
