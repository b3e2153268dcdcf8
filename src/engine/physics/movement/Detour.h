#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// The shortest way over the ground from one point to another round one circular obstacle: straight to its rim, along
/// the rim, and straight on. An end inside the circle is moved out to the rim.
class Detour {
public:
    Detour(Vec3 from, Vec3 to, Vec3 obstacleCenter, float obstacleRadius);

    float GetLength() const { return _approach + std::abs(_arc) * _radius + _departure; }
    /// The point after that distance, at the height of the start.
    Vec3 GetPoint(float distance) const;

private:
    Vec2 GetRimPoint(float radians) const;

    // The ground plane, measured from the obstacle's middle.
    Vec3 _origin;
    float _radius;
    Vec2 _from;
    Vec2 _to;
    Vec2 _arcStart;
    Vec2 _arcEnd;

    float _approach = 0;
    float _arcStartRadians = 0;
    /// Signed, in radians.
    float _arc = 0;
    float _departure = 0;
};

} // namespace Engine
