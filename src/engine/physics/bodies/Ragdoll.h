#pragma once

#include "engine/assets/Asset.h"
#include "engine/physics/bodies/RigidBody.h"
#include "engine/physics/colliders/Collider.h"

namespace Engine {

/// The bodies of a skeleton: animations/ragdolls/Name.json. See docs/animation.md.
class RagdollRig : public Asset {
public:
    /// A capsule round the line between two points in its bone's space.
    struct Part {
        std::string bone;
        Vec3 from;
        Vec3 to;
        float radius = 0.1f;
        float mass = 1;
        JointLimits joint;

        DESCRIBE(Part, (), bone, from, to, radius, mass, joint)
    };

    std::vector<Part> parts;
    float gravityScale = 1;

    DESCRIBE(RagdollRig, (Asset), parts, gravityScale)
};

/// Gives the bones below its node jointed bodies and colliders, when they are first asked for. They begin kinematic
/// and disabled: the character goes limp when both are switched over and its animator is disabled.
class Ragdoll : public Component {
public:
    const RagdollRig* rig = nullptr;

    const std::vector<Ref<RigidBody>>& GetBodies();
    const std::vector<Ref<Collider>>& GetColliders();

private:
    void Build();
    void AddPart(Node& bone, const RagdollRig::Part& part);

    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Ref<Collider>> _colliders;

    DESCRIBE(Ragdoll, (Component), rig)
};

} // namespace Engine
