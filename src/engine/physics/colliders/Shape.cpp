#include "engine/physics/colliders/Shape.h"

#include "engine/physics/bullet/BulletShape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace Engine {
namespace {

constexpr float TouchDistance = 1e-3f;
constexpr int MaxSweepSteps = 24;

bool BoundsMeet(const Shape& moving, Vec3 move, const Shape& other) {
    const Vec3 reach = moving.GetBoundsExtents() + other.GetBoundsExtents() + glm::abs(move) / 2.0f + TouchDistance;
    return glm::all(glm::lessThanEqual(glm::abs(moving.center + move / 2.0f - other.center), reach));
}

} // namespace

Vec3 Shape::GetBoundsExtents() const {
    if (kind == Kind::Sphere)
        return extents;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
}

Shape::Gap Shape::GetGap(const Shape& other) const {
    BulletShape mine(*this);
    BulletShape theirs(other);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(mine.Get(), theirs.Get(), &simplex, &penetration);

    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = ToBullet(center, rotation);
    poses.m_transformB = ToBullet(other.center, other.rotation);
    btPointCollector closest;
    detector.getClosestPoints(poses, closest, nullptr);

    // Bullet has no answer for shapes whose middles coincide, where any way out is as good as another.
    if (!closest.m_hasResult)
        return {-extents.x, center, Axis::Right};
    return {closest.m_distance, FromBullet(closest.m_pointInWorld), FromBullet(closest.m_normalOnBInWorld)};
}

bool Shape::Overlaps(const Shape& other) const {
    return BoundsMeet(*this, {}, other) && GetGap(other).distance <= TouchDistance;
}

std::optional<Shape::Impact> Shape::Sweep(Vec3 direction, float maxTravel, const Shape& other) const {
    // Nothing lies beyond the other shape's far side, which also gives an endless sweep an end.
    maxTravel = std::min(maxTravel, glm::distance(center, other.center) + glm::length(extents + other.extents) * 2);
    if (!BoundsMeet(*this, direction * maxTravel, other))
        return std::nullopt;

    // A convex shape lies wholly behind the plane at its closest point, so it is always safe to go as far as that.
    Shape moved = *this;
    float travel = 0;
    for (int step = 0; step < MaxSweepSteps && travel <= maxTravel; ++step) {
        moved.center = center + direction * travel;
        const Gap gap = moved.GetGap(other);
        const float approach = -glm::dot(direction, gap.normal);
        if (gap.distance <= TouchDistance && (travel > 0 || approach > TouchDistance))
            return Impact{travel, gap.point, gap.normal};
        if (approach <= TouchDistance)
            break;
        travel += gap.distance / approach;
    }
    return std::nullopt;
}

} // namespace Engine
