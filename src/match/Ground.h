#pragma once

#include "engine/Prelude.h"

/// A match is played on a level floor, where heights do not count.

namespace Game::Ground {

inline Vec3 Flatten(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

inline float Distance(Vec3 a, Vec3 b) {
    return glm::length(Flatten(b - a));
}

/// Of unit length, or zero when one point is above the other.
inline Vec3 Direction(Vec3 from, Vec3 to) {
    return Math::Normalized(Flatten(to - from));
}

/// Up the screen is up the court.
inline Vec3 FromScreen(Vec2 vector) {
    return {vector.x, 0, vector.y};
}

inline bool IsZero(Vec3 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

/// Turns about the upright axis, by no more than that angle. No direction at all becomes the wanted one at once.
inline Vec3 TurnTowards(Vec3 direction, Vec3 wanted, float maxRadians) {
    if (IsZero(direction))
        return wanted;
    if (IsZero(wanted))
        return direction;
    const float gap = std::atan2(glm::cross(direction, wanted).y, glm::dot(Flatten(direction), wanted));
    const float limit = std::max(maxRadians, 0.0f);
    return Math::AngleAxis(glm::degrees(std::clamp(gap, -limit, limit)), Axis::Up) * direction;
}

} // namespace Game::Ground
