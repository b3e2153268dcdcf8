#pragma once

#include "core/Prelude.h"

namespace Kto::Toolbox::RectExtensions {

/// Keeps a position inside a rectangle on the ground, whose y is the world's z.
inline Vec3 Clamp(const Rect& rect, Vec3 position) {
    const Vec2 inside = glm::clamp(Vec2{position.x, position.z}, rect.min, rect.max);
    return {inside.x, position.y, inside.y};
}

/// The size of a box as seen from the front. On purpose it begins at the box's centre, and does not lie around it.
inline Rect GetRect(Vec3 center, Vec3 extents) {
    return {center, center + 2.0f * extents};
}

} // namespace Kto::Toolbox::RectExtensions
