#pragma once

#include "engine/physics/colliders/Shape.h"

#include <btBulletCollisionCommon.h>

#include <variant>

namespace Engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// Bullet's form of a `Shape`, without its pose. It allocates nothing, so queries make one on the stack.
class BulletShape {
public:
    explicit BulletShape(const Shape& shape);
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    btConvexShape* Get();

private:
    std::variant<btSphereShape, btBoxShape, btCapsuleShape> _shape;
};

} // namespace Engine
