/*
 * Works out each collider's shape in the world from its node's transform, whenever it is asked,
 * and answers simple questions from that shape. Enabling and disabling enter the collider in the
 * `CollisionWorld` and take it out.
 */
#include "engine/physics/colliders/Collider.h"

#include "engine/physics/colliders/CollisionWorld.h"
#include "engine/runtime/Runtime.h"

#include <glm/gtx/component_wise.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Engine {

Bounds Collider::GetBounds() const {
    const Shape shape = GetShape();
    return {shape.center - shape.GetBoundsExtents(), shape.center + shape.GetBoundsExtents()};
}

Vec3 Collider::GetClosestPoint(Vec3 point) const {
    // A sphere of radius 0 stands for the point.
    const Shape::Gap gap = Shape::Sphere(point, 0).GetGap(GetShape());
    return gap.distance > 0 ? gap.point : point;
}

bool Collider::Meets(const Collider& other) const {
    // Colliders on one node never meet, which also keeps a collider from meeting itself.
    return &GetNode() != &other.GetNode() && meets.Contains(other.GetNode().layer) &&
           other.meets.Contains(GetNode().layer);
}

void Collider::OnEnable() {
    ResetSweep();
    System<CollisionWorld>().Add(*this);
}

void Collider::OnDisable() {
    System<CollisionWorld>().Remove(*this);
}

Shape BoxCollider::GetShape() const {
    const Node& node = GetNode();
    // A mirrored node has a negative scale, but extents must not be negative.
    return {Shape::Kind::Box, node.TransformPoint(center), node.GetRotation(),
            glm::abs(size * node.GetWorldScale()) / 2.0f};
}

Shape SphereCollider::GetShape() const {
    return Shape::Sphere(GetNode().TransformPoint(center), radius * glm::compMax(glm::abs(GetNode().GetWorldScale())));
}

Shape CapsuleCollider::GetShape() const {
    const Node& node = GetNode();
    const Vec3 along = Math::Normalized(axis);
    const Vec3 scale = glm::abs(node.GetWorldScale());
    // Only the scale across the axis widens the capsule. With radius 0.5, an upright axis and
    // scale (2, 3, 1), the weights are (1, 0, 1) and the width is 0.5 * 2 / 1 = 1. The division
    // makes an even scale come out exactly for slanted axes too.
    const float width = radius * glm::compMax(scale * (1.0f - along * along)) / glm::compMax(1.0f - along * along);
    // Never less than the radius, at which the capsule is a sphere.
    const float halfHeight = std::max(width, height / 2 * glm::length(scale * along));
    return {Shape::Kind::Capsule,
            node.TransformPoint(center),
            node.GetRotation() * glm::rotation(Axis::Up, along),
            {width, halfHeight, width}};
}

} // namespace Engine
