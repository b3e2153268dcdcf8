/*
 * Works on bare triangle meshes: joins points into sheets, moves them, splits them into flat
 * facets and finds directions for swelling them. Transform derives the winding from the stored
 * normals, while Facet goes the other way and derives normals from the winding, so Facet needs
 * triangles that already run clockwise seen from outside, as Transform leaves them.
 */
#include "engine/render/geometry/Surface.h"

#include "engine/render/geometry/Grid.h"

#include <array>
#include <map>

namespace Engine {
namespace {

/// Points along the normal of the side from which the corners run clockwise.
Vec3 GetAreaVector(const Surface::Point& a, const Surface::Point& b, const Surface::Point& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

std::array<long, 3> GetCell(Vec3 position) {
    // Rounding to 1/4096 of a unit puts nearly equal positions in one cell: 0.5 and 0.50001 both
    // give 2048.
    constexpr float CellsPerUnit = 4096;
    const Vec3 cell = position * CellsPerUnit;
    return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

} // namespace

void Surface::JoinGrid(std::size_t rows, std::size_t columns) {
    AddGridIndices(indices, points.size(), rows, columns);
}

void Surface::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals square to the surface under uneven scaling; the matrix
    // must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Point& point : points) {
        point.position = matrix * Vec4(point.position, 1);
        point.normal = Math::Normalized(normalMatrix * point.normal);
    }

    constexpr float LeastArea = 1e-7f;
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vec3 area = GetAreaVector(points[a], points[b], points[c]);
        // The vector's length is twice the triangle's area.
        if (glm::length(area) < LeastArea)
            continue;
        // A mirroring matrix reverses the winding relative to the normals; swapping two corners
        // restores it.
        const bool facesOut = glm::dot(area, points[a].normal + points[b].normal + points[c].normal) > 0;
        kept.insert(kept.end(), {a, facesOut ? b : c, facesOut ? c : b});
    }
    indices = std::move(kept);
}

void Surface::Facet() {
    std::vector<Point> corners;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 area = GetAreaVector(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            corners.push_back(points[indices[corner]]);
            corners.back().normal = glm::normalize(area);
            indices[corner] = static_cast<std::uint32_t>(corner);
        }
    }
    points = std::move(corners);
}

// Points that share a cell but not a normal, as along a cube's edge, get the same summed direction
// and so move together.
std::vector<Vec3> Surface::GetSwellDirections() const {
    std::map<std::array<long, 3>, Vec3> sums;
    for (const Point& point : points)
        sums[GetCell(point.position)] += point.normal;

    std::vector<Vec3> directions;
    directions.reserve(points.size());
    for (const Point& point : points)
        directions.push_back(Math::Normalized(sums[GetCell(point.position)]));
    return directions;
}

} // namespace Engine
