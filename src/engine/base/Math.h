#pragma once

// Game maths is 32-bit. The world is left-handed: x right, y up, z forward, so +90 degrees about y turns forward
// into +x. Angles are in degrees unless a name says otherwise.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 GetSize() const { return max - min; }
    Vec2 GetCenter() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

namespace Math {

inline constexpr float Pi = std::numbers::pi_v<float>;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);
/// Wraps into 0..length, also from below zero.
float Repeat(float value, float length);

/// Unit length, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat AngleAxis(float degrees, Vec3 axis);
/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +z to `forward`; the identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

} // namespace Math
} // namespace Engine
