/*
 * Vector, angle and rotation helpers over glm that settle degenerate input explicitly.
 * `NormalizedOrZero` answers a zero vector for "no direction", and `AngleAxis` and `LookRotation`
 * test for exactly that.
 */
#include "engine/base/Math.h"

namespace Engine::Math {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector{};
}

} // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float Repeat(float value, float length) {
    // With length 360, -1 gives -1 + 360 = 359. The clamp absorbs rounding, so the result can
    // equal `length` itself.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    // Rounding can push the cosine slightly past 1, where `acos` would give NaN.
    return lengths == 0 ? 0.0f : glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-m[2].y, -1.0f, 1.0f));
    // Within about a quarter of a degree of straight up or down, yaw and roll turn about the same
    // line. Roll is then reported as 0 and yaw carries the whole turn.
    const bool looksAlongPole = std::abs(m[2].y) > 0.99999f;
    if (looksAlongPole)
        return glm::degrees(Vec3{pitch, std::atan2(-m[0].z, m[0].x), 0});
    return glm::degrees(Vec3{pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)});
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{})
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` was zero or parallel to `forward`, so another reference is needed. For a straight up or
    // down view, the sign of `-z.y` keeps x at world right.
    if (x == Vec3{})
        x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? Axis::Forward * -z.y : Axis::Up, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // The dot product is the cosine of half the angle, and `abs` is there because q and -q are the
    // same rotation. At 90 degrees apart with a limit of 30, the slerp goes a third of the way.
    const float apart = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return apart <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / apart);
}

} // namespace Engine::Math
