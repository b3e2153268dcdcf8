/*
 * Works out in the constructor where the way meets and leaves the circle, so that `GetPoint` only
 * has to pick the stretch that a distance falls in. The geometry is flat, with the world's z held
 * in `y` and the circle's middle as origin; `GetPoint` adds that origin back.
 */
#include "engine/physics/movement/Detour.h"

namespace Engine {
namespace {

Vec2 ToOutside(Vec3 offset, float radius) {
    const Vec2 flat{offset.x, offset.z};
    const float length = glm::length(flat);
    if (length >= radius)
        return flat;
    // The very middle has no direction to move out along, so +x is chosen.
    return length > 0 ? flat * (radius / length) : Vec2{radius, 0};
}

/// How far round the rim can be seen from `point`, to either side.
float GetHorizon(Vec2 point, float radius) {
    // A point moved out to the rim can round to just under `radius`; without the limit, `acos`
    // would then return NaN.
    return std::acos(std::min(1.0f, radius / glm::length(point)));
}

} // namespace

Detour::Detour(Vec3 from, Vec3 to, Vec3 obstacleCenter, float obstacleRadius)
    : _origin(obstacleCenter.x, from.y, obstacleCenter.z),
      _radius(obstacleRadius),
      _from(ToOutside(from - _origin, _radius)),
      _to(ToOutside(to - _origin, _radius)),
      _arcStart(_from),
      _arcEnd(_from) {
    const float turn = std::atan2(_from.x * _to.y - _from.y * _to.x, glm::dot(_from, _to));
    // The rim that neither end can see is the arc to walk. With radius 1 and ends 2 away on
    // opposite sides, the turn is 180 degrees and each end sees 60, so 60 remain.
    const float hidden = _radius > 0 ? std::abs(turn) - GetHorizon(_from, _radius) - GetHorizon(_to, _radius) : 0;
    if (hidden > 0) {
        _arcStartRadians = std::atan2(_from.y, _from.x) + std::copysign(GetHorizon(_from, _radius), turn);
        _arc = std::copysign(hidden, turn);
        _arcStart = GetRimPoint(_arcStartRadians);
        _arcEnd = GetRimPoint(_arcStartRadians + _arc);
    }
    _approach = glm::distance(_from, _arcStart);
    _departure = glm::distance(_arcEnd, _to);
}

Vec3 Detour::GetPoint(float distance) const {
    // Without an arc, `_approach` is 0 too, and the whole way is the last stretch.
    const float arcEnd = _approach + std::abs(_arc) * _radius;
    Vec2 point;
    if (distance <= _approach)
        point = Math::Lerp(_from, _arcStart, Math::InverseLerp(0, _approach, distance));
    else if (distance < arcEnd)
        point = GetRimPoint(_arcStartRadians + _arc * Math::InverseLerp(_approach, arcEnd, distance));
    else
        point = Math::Lerp(_arcEnd, _to, Math::InverseLerp(0, _departure, distance - arcEnd));
    return _origin + Vec3{point.x, 0, point.y};
}

Vec2 Detour::GetRimPoint(float radians) const {
    return Vec2{std::cos(radians), std::sin(radians)} * _radius;
}

} // namespace Engine
