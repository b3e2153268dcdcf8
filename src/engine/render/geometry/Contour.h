#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct ContourPoint {
    Vec2 position;
    Vec2 normal;
};

/// A flat line with normals, from which solids are turned and extruded. Outside is to the right of its direction.
using Contour = std::vector<ContourPoint>;

namespace Contours {

/// Part of a circle, with angles anticlockwise from +x.
Contour Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);
/// An open line whose corners are cut back by up to `rounding` and curved. Without rounding, slight bends are shaded
/// smoothly and sharp ones stay hard.
Contour Polyline(std::span<const Vec2> corners, float rounding, float degreesPerStep);
/// A closed anticlockwise polygon. Moving each point along its normal grows it evenly, with round outer corners.
Contour Polygon(std::span<const Vec2> corners, float degreesPerStep);

/// Positive when the corners run anticlockwise.
float GetSignedArea(std::span<const Vec2> corners);
/// Indices of triangles that fill an anticlockwise polygon, which may be concave but must not cross itself.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> corners);

} // namespace Contours
} // namespace Engine
