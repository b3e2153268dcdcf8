#include "engine/physics/bullet/BulletBody.h"

#include "engine/runtime/Time.h"

#include <glm/gtx/component_wise.hpp>

namespace Engine {
namespace {

constexpr float Gravity = -9.81f;
constexpr float LeastMass = 0.001f;
/// Radians a second. Anything faster is a blur, and tears joints apart.
constexpr float FastestBlastSpin = 12;

} // namespace

BulletBody::BulletBody(BulletWorld& world, const Shape& shape, const Filter& filter, const RigidBody* settings)
    : _world(world.Get()),
      _shape(shape),
      _collisionShape(shape),
      _shownPose(ToBullet(shape.center, shape.rotation)),
      _body(0, &_shownPose, _collisionShape.Get()) {
    // Bullet multiplies the values of the two bodies that touch, so scenery leaves it to the other.
    _body.setFriction(settings ? settings->friction : 1);
    _body.setRestitution(settings ? settings->bounciness : 1);
    _body.setUserIndex(filter.family);
    if (settings)
        SetUpLoose(*settings);
    _world.addRigidBody(&_body, static_cast<int>(1U << filter.layer.index), static_cast<int>(filter.meets.bits));
}

BulletBody::~BulletBody() {
    // Its own joint, and those of the bodies that are tied to it.
    while (_body.getNumConstraintRefs() > 0)
        _world.removeConstraint(_body.getConstraintRef(0));
    _world.removeRigidBody(&_body);
}

void BulletBody::SetUpLoose(const RigidBody& settings) {
    SetMass(settings.mass);
    _body.setFlags(_body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    _body.setGravity({0, Gravity * settings.gravityScale, 0});
    _body.setDamping(settings.damping, settings.spinDamping);

    // A brick that is blasted at the floor covers several times its thickness in one step. Limbs are left out: Bullet
    // would stop them at their own neighbours.
    if (!settings.joint) {
        const float thinnest = glm::compMin(_shape.extents);
        _body.setCcdMotionThreshold(2 * thinnest);
        _body.setCcdSweptSphereRadius(thinnest / 2);
    }
}

Shape BulletBody::GetShownShape() const {
    const btTransform& pose = _shownPose.m_graphicsWorldTrans;
    return {_shape.kind, FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()), _shape.extents};
}

bool BulletBody::TryPlace(const Shape& shape) {
    if (shape.extents != _shape.extents)
        return false;
    if (std::exchange(_shape, shape) != shape) {
        _body.setWorldTransform(ToBullet(shape.center, shape.rotation));
        _world.updateSingleAabb(&_body);
    }
    return true;
}

void BulletBody::SetMass(float mass) {
    mass = std::max(mass, LeastMass);
    if (std::exchange(_mass, mass) == mass)
        return;
    btVector3 inertia;
    _collisionShape.Get()->calculateLocalInertia(mass, inertia);
    _body.setMassProps(mass, inertia);
    _body.updateInertiaTensor();
}

void BulletBody::Blast(const RigidBody::Explosion& explosion) {
    const Shape shape = GetShownShape();
    const Shape::Gap gap = Shape::Sphere(explosion.center, 0).GetGap(shape);
    const float strength = explosion.radius > 0 ? Math::InverseLerp(explosion.radius, 0, gap.distance) : 1;
    const Vec3 away = shape.center == explosion.center ? Axis::Up : Math::Normalized(shape.center - explosion.center);

    // Striking the nearest point rather than the middle is what sets it tumbling.
    _body.activate();
    _body.applyImpulse(ToBullet(away * (explosion.force * strength * Time::DefaultFixedDeltaTime)),
                       ToBullet(gap.point - shape.center));
    _body.setAngularVelocity(ToBullet(Math::ClampLength(FromBullet(_body.getAngularVelocity()), FastestBlastSpin)));
}

void BulletBody::Tie(BulletBody& anchor, Vec3 pivot, const JointLimits& limits) {
    // The joint twists about its x, which is turned onto the length of the shape.
    const btTransform frame = ToBullet(pivot, _shape.rotation * Math::AngleAxis(90, Axis::Forward));
    _joint.emplace(anchor._body, _body, anchor._body.getWorldTransform().inverseTimes(frame),
                   _body.getWorldTransform().inverseTimes(frame));
    _joint->setLimit(glm::radians(limits.swing), glm::radians(limits.swing), glm::radians(limits.twist));
    _world.addConstraint(&*_joint, true);
}

} // namespace Engine
