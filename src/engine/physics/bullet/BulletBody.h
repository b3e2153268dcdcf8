#pragma once

#include "engine/physics/bodies/RigidBody.h"
#include "engine/physics/bullet/BulletShape.h"
#include "engine/physics/bullet/BulletWorld.h"

namespace Engine {

/// One body of a `BulletWorld`, for as long as this exists.
class BulletBody {
public:
    struct Filter {
        Layer layer;
        LayerMask meets;
        /// Members of one family pass through each other. The scenery is family 0.
        int family = 0;
    };

    /// Without `settings` it is scenery, which nothing can push.
    BulletBody(BulletWorld& world, const Shape& shape, const Filter& filter, const RigidBody* settings);
    ~BulletBody();

    int GetFamily() const { return _body.getUserIndex(); }
    /// Between the last two steps, as far as time has got.
    Shape GetShownShape() const;

    /// Moves scenery. False if the shape has another size, and so needs another body.
    bool TryPlace(const Shape& shape);
    void SetMass(float mass);
    void Blast(const RigidBody::Explosion& explosion);
    void Tie(BulletBody& anchor, Vec3 pivot, const JointLimits& limits);

private:
    void SetUpLoose(const RigidBody& settings);

    btDynamicsWorld& _world;
    Shape _shape;
    BulletShape _collisionShape;
    btDefaultMotionState _shownPose;
    btRigidBody _body;
    std::optional<btConeTwistConstraint> _joint;
    float _mass = 0;
};

} // namespace Engine
