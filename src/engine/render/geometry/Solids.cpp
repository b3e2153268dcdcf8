/*
 * Makes solids by sweeping contours: a profile is turned about an axis, carried along a path or
 * run round a polygon's rim. Each builder adds its points row by row, with equally long rows, and
 * then joins them as a grid, so the order of points and the row length given to `JoinGrid` must
 * agree. Closed rows repeat their first point at the end.
 */
#include "engine/render/geometry/Solids.h"

#include <glm/gtx/quaternion.hpp>
#include <glm/gtx/spline.hpp>

#include <array>

namespace Engine::Solids {
namespace {

int CountQuarterSteps(int sides) {
    return std::max(1, sides / 4);
}

/// The points of a contour as they lie when it is turned about y.
void AddRing(Surface& surface, ContourPoint point, int steps, float sweepDegrees, Vec3 origin = {}, Quat turn = {}) {
    // The sweep is centred on +z: 360 degrees run from -180 to 180, and the first and last points
    // meet there.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(sweepDegrees * (static_cast<float>(step) / static_cast<float>(steps) - 0.5f));
        const Vec3 outward(std::sin(angle), 0, std::cos(angle));
        surface.points.push_back({origin + turn * (outward * point.position.x + Axis::Up * point.position.y),
                                  turn * (outward * point.normal.x + Axis::Up * point.normal.y)});
    }
}

// The cap has vertices of its own, with flat normals, so its shading does not blend into the
// sides.
void AddCap(Surface& surface, std::span<const Vec2> polygon, float z, float facing) {
    // Read before the corners are added, because the triangulation counts from 0.
    const auto first = static_cast<std::uint32_t>(surface.points.size());
    for (const Vec2& corner : polygon)
        surface.points.push_back({Vec3(corner, z), Axis::Forward * facing});
    for (const std::uint32_t index : Contours::Triangulate(polygon))
        surface.indices.push_back(first + index);
}

} // namespace

Surface Lathe(const Contour& profile, int sides, float sweepDegrees) {
    // 32 sides over 90 degrees give 8 steps. At least one is needed, as `AddRing` divides by it.
    const int steps = std::max(1, Math::RoundToInt(static_cast<float>(sides) * sweepDegrees / 360));
    Surface surface;
    for (const ContourPoint& point : profile)
        AddRing(surface, point, steps, sweepDegrees);
    surface.JoinGrid(profile.size(), steps + 1);
    return surface;
}

Surface Extrude(std::span<const Vec2> polygon, float depth, float bevel, int sides) {
    std::vector<Vec2> corners(polygon.begin(), polygon.end());
    // The rim's outward normals and the triangulation both rely on anticlockwise corners.
    if (Contours::GetSignedArea(corners) < 0)
        std::ranges::reverse(corners);

    const float half = depth / 2;
    bevel = std::min(bevel, half);
    const int steps = bevel > 0 ? CountQuarterSteps(sides) : 1;
    // In this profile x is how far the rim is pushed out and y is the depth. Depth 2 with bevel
    // 0.25 goes from (0, -1) to (0.25, -0.75), then from (0.25, 0.75) to (0, 1). The bevel thus
    // swells the sides beyond the polygon, while the caps keep its size.
    Contour edge = Contours::Arc({0, bevel - half}, bevel, bevel > 0 ? -90 : 0, 0, steps);
    std::ranges::copy(Contours::Arc({0, half - bevel}, bevel, 0, bevel > 0 ? 90 : 0, steps), std::back_inserter(edge));

    const Contour rim = Contours::Polygon(corners, 90 / static_cast<float>(steps));
    Surface surface;
    for (const ContourPoint& across : edge) {
        for (const ContourPoint& along : rim) {
            // The position uses the rim's normal at full length, since inner corners need more
            // than 1 to grow evenly. For shading it is normalised.
            surface.points.push_back({Vec3(along.position + along.normal * across.position.x, across.position.y),
                                      Vec3(Math::Normalized(along.normal) * across.normal.x, across.normal.y)});
        }
    }
    // Joined while the surface holds grid points alone; the caps come after.
    surface.JoinGrid(edge.size(), rim.size());
    AddCap(surface, corners, -half, -1);
    AddCap(surface, corners, half, 1);
    return surface;
}

Surface Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides) {
    const std::size_t last = path.size() - 1;
    // The length turns the taper into an angle: radii 0.5 and 0.25 over a length of 0.5 give
    // asin(0.5), a seam at 30 degrees. The path needs at least two points.
    float length = 0;
    for (std::size_t i = 0; i < last; ++i)
        length += glm::distance(path[i], path[i + 1]);
    // The latitude at which the tapering side meets both round ends without a crease.
    const float seam = glm::degrees(std::asin(std::clamp((startRadius - endRadius) / length, -0.9f, 0.9f)));
    const int capSteps = CountQuarterSteps(sides);

    Surface surface;
    Quat turn(1, 0, 0, 0);
    for (std::size_t i = 0; i <= last; ++i) {
        // Inner points head from their previous to their next neighbour, which splits the bend;
        // the ends follow their own segment.
        const Vec3 heading = Math::Normalized(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        // Each turn is the smallest one from the heading before, so the rings do not twist against
        // each other.
        turn = glm::rotation(turn * Axis::Up, heading) * turn;
        const float radius = Math::Lerp(startRadius, endRadius, static_cast<float>(i) / static_cast<float>(last));
        // The first point gets a round end from its pole to the seam, and the last from the seam
        // to its pole. In between, the arc has no extent and one ring is kept.
        Contour rings = Contours::Arc({}, radius, i == 0 ? -90 : seam, i == last ? 90 : seam, capSteps);
        if (i != 0 && i != last)
            rings.resize(1);
        for (const ContourPoint& ring : rings)
            AddRing(surface, ring, sides, 360, path[i], turn);
    }
    // A path of 3 points with 8 sides has 3 + 1 + 3 rings of 9 points, so 63 / 9 = 7 rows.
    surface.JoinGrid(surface.points.size() / (sides + 1), sides + 1);
    return surface;
}

Surface SoftPatch(Vec2 size, float blur, int sides) {
    // The least size keeps the corners apart, so a patch of size 0 still has edges to take normals
    // from.
    const Vec2 half = glm::max(size / 2.0f, Vec2(0.001f));
    const std::array<Vec2, 4> corners{{{-half.x, -half.y}, {half.x, -half.y}, half, {-half.x, half.y}}};
    const Contour rim = Contours::Polygon(corners, 360 / static_cast<float>(sides));

    struct Band {
        float spread, reach, opacity;
    };
    // From the centre to the rim the patch is solid, then it fades: with blur 0.2, opacity is 0.75
    // at 0.11 outside the rim and 0 at 0.2.
    constexpr std::array<Band, 4> Bands{{{0, 0, 1}, {1, 0, 1}, {1, 0.55f, 0.75f}, {1, 1, 0}}};
    Surface surface;
    for (const Band& band : Bands) {
        for (const ContourPoint& point : rim) {
            const Vec2 at = point.position * band.spread + point.normal * (blur * band.reach);
            surface.points.push_back({{at.x, 0, at.y}, Axis::Up, band.opacity});
        }
    }
    surface.JoinGrid(Bands.size(), rim.size());
    return surface;
}

std::vector<Vec3> SmoothPath(std::span<const Vec3> points, int steps) {
    const std::size_t last = points.size() - 1;
    std::vector<Vec3> path;
    // Each segment leaves out its end, which the next one adds as its start, so 4 points with 5
    // steps give 16. The curve needs a neighbour on both sides, so the end points stand in for
    // their own.
    for (std::size_t i = 0; i < last; ++i) {
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            path.push_back(
                glm::catmullRom(points[i > 0 ? i - 1 : 0], points[i], points[i + 1], points[std::min(i + 2, last)], t));
        }
    }
    path.push_back(points[last]);
    return path;
}

} // namespace Engine::Solids
