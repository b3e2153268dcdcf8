#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Bare triangles with normals. The normals say which side is outside: winding is of no account until `Transform`.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
        /// Scales the alpha of whatever colour the surface is given.
        float opacity = 1;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;

    /// Joins the last `rows` x `columns` points into a sheet.
    void JoinGrid(std::size_t rows, std::size_t columns);
    /// Moves the surface, drops triangles without area and winds the rest to face outwards, even in a mirror.
    void Transform(const Mat4& matrix);
    /// Gives each triangle its own points and one normal, for gems and rocks.
    void Facet();
    /// For each point, the direction in which to swell the surface so that it does not tear at a hard edge.
    std::vector<Vec3> GetSwellDirections() const;
};

} // namespace Engine
