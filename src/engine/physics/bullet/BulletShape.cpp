#include "engine/physics/bullet/BulletShape.h"

namespace Engine {
namespace {

/// Bullet rounds a box's edges by its margin; its default would show on things the size of a brick.
constexpr float BoxMargin = 0.005f;

} // namespace

BulletShape::BulletShape(const Shape& shape) : _shape(std::in_place_type<btSphereShape>, shape.extents.x) {
    if (shape.kind == Shape::Kind::Box)
        _shape.emplace<btBoxShape>(ToBullet(glm::max(shape.extents, BoxMargin))).setMargin(BoxMargin);
    else if (shape.kind == Shape::Kind::Capsule)
        _shape.emplace<btCapsuleShape>(shape.extents.x, 2 * std::max(0.0f, shape.extents.y - shape.extents.x));
}

btConvexShape* BulletShape::Get() {
    return std::visit([](btConvexShape& shape) { return &shape; }, _shape);
}

} // namespace Engine
