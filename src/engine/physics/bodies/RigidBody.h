#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// How far a joint gives, in degrees, from the pose in which the body came loose.
struct JointLimits {
    float swing = 45;
    float twist = 20;

    DESCRIBE(JointLimits, (), swing, twist)
};

/// Lets its node fall, tumble and bounce, in the shape of the collider beside it. While it is kinematic it leaves the
/// node to others. The settings, but for the mass, are read when it comes loose.
class RigidBody : public Component {
public:
    struct Explosion {
        float force;
        Vec3 center;
        float radius;
    };

    float mass = 1;
    float gravityScale = 1;
    float friction = 0.6f;
    float bounciness = 0.2f;
    /// The share of its speed that it loses in a second.
    float damping = 0.05f;
    float spinDamping = 0.3f;
    /// Ties its node's origin to the nearest loose body above it. Bodies that are tied together pass through each
    /// other.
    std::optional<JointLimits> joint;
    /// Whether the node gets its local pose back when the body turns kinematic again.
    bool returnsToPose = false;

    void SetKinematic(bool isKinematic);
    bool IsSimulated() const { return !_isKinematic && IsActiveAndEnabled(); }

    /// A blast of that many newtons for a fiftieth of a second, fading to nothing at `radius` unless that is 0. It
    /// does nothing to a body that is not simulated.
    void AddExplosionForce(float force, Vec3 center, float radius);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Dynamics;

    bool _isKinematic = false;
    std::vector<Explosion> _explosions;
    std::optional<std::pair<Vec3, Quat>> _poseToReturnTo;

    DESCRIBE(RigidBody, (Component), mass, gravityScale, friction, bounciness, damping, spinDamping, joint,
             returnsToPose, _isKinematic)
};

} // namespace Engine
