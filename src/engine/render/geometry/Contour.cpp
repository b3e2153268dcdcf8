/*
 * Builds flat outlines with a normal at each point, and fills polygons with triangles. Open lines
 * and closed polygons share the same rules for normals and for the angle at which a bend counts as
 * sharp. Points may repeat at one position with different normals, which gives hard edges or lets
 * a corner fan out when it is grown.
 */
#include "engine/render/geometry/Contour.h"

#include <numeric>

namespace Engine::Contours {
namespace {

constexpr float SmoothBendDegrees = 35;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The direction turned a quarter to the right: a line along +x has the normal (0, -1).
Vec2 GetNormal(Vec2 from, Vec2 to) {
    return Math::Normalized(Vec2(to.y - from.y, from.x - to.x));
}

/// Positive for a turn to the left.
float GetTurnDegrees(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(Cross(from, to), glm::dot(from, to)));
}

// At least 1, since callers divide by the result.
int CountSteps(float degrees, float degreesPerStep) {
    return std::max(1, Math::RoundToInt(std::abs(degrees) / degreesPerStep));
}

void AddCorner(Contour& contour, Vec2 previous, Vec2 corner, Vec2 next, float rounding, float degreesPerStep) {
    const Vec2 before = GetNormal(previous, corner);
    const Vec2 after = GetNormal(corner, next);
    const float turn = GetTurnDegrees(before, after);
    if (rounding <= 0) {
        // A slight bend shares one averaged normal. A sharp one gets two points in the same place,
        // so that shading breaks there.
        if (std::abs(turn) < SmoothBendDegrees)
            contour.push_back({corner, Math::Normalized(before + after)});
        else
            contour.insert(contour.end(), {{corner, before}, {corner, after}});
        return;
    }

    // A cut takes at most half an edge, so the cuts of neighbouring corners cannot overlap.
    const auto cutBack = [&](Vec2 towards) {
        return corner + Math::Normalized(towards - corner) * std::min(rounding, glm::distance(corner, towards) / 2);
    };
    const int steps = CountSteps(turn, degreesPerStep);
    // A quadratic Bézier curve from one cut to the other, with the corner as control point. `from`
    // to `to` is its tangent at `t`, which is why the normal can be taken from them.
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const Vec2 from = Math::Lerp(cutBack(previous), corner, t);
        const Vec2 to = Math::Lerp(corner, cutBack(next), t);
        contour.push_back({Math::Lerp(from, to, t), GetNormal(from, to)});
    }
}

// An ear is a left turn with no other remaining corner inside or on its edge. Corners are compared
// by position, so a repeated point does not block its own ear.
bool IsEar(std::span<const Vec2> corners, std::span<const std::uint32_t> remaining, Vec2 a, Vec2 b, Vec2 c) {
    const auto isInside = [&](std::uint32_t index) {
        const Vec2 p = corners[index];
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    };
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(remaining, isInside);
}

} // namespace

// Gives `steps + 1` points, and `steps` must be at least 1. With radius 0 the points coincide and
// just the normals turn.
Contour Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    Contour arc;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const float angle = glm::radians(Math::Lerp(fromDegrees, toDegrees, t));
        const Vec2 normal(std::cos(angle), std::sin(angle));
        arc.push_back({center + normal * radius, normal});
    }
    return arc;
}

// Needs at least two corners. The end points take the normal of their only edge.
Contour Polyline(std::span<const Vec2> corners, float rounding, float degreesPerStep) {
    const std::size_t last = corners.size() - 1;
    Contour contour{{corners[0], GetNormal(corners[0], corners[1])}};
    for (std::size_t i = 1; i < last; ++i)
        AddCorner(contour, corners[i - 1], corners[i], corners[i + 1], rounding, degreesPerStep);
    contour.push_back({corners[last], GetNormal(corners[last - 1], corners[last])});
    return contour;
}

Contour Polygon(std::span<const Vec2> corners, float degreesPerStep) {
    Contour contour;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = GetNormal(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = GetNormal(corners[i], corners[(i + 1) % count]);
        const float turn = GetTurnDegrees(before, after);
        // The turn is signed, so all inward corners come here as well. At an inward right angle
        // the dot product is 0 and the normal has length 1.41, which moves both edges out by
        // exactly 1.
        if (turn < SmoothBendDegrees) {
            // A mitre, limited so that a narrow notch does not throw out a spike.
            contour.push_back({corners[i], (before + after) / std::max(1 + glm::dot(before, after), 0.25f)});
            continue;
        }
        // A sharp outer corner becomes a fan of normals at one position, from the normal of one
        // edge to that of the next.
        const float start = GetTurnDegrees({1, 0}, before);
        const Contour fan = Arc(corners[i], 0, start, start + turn, CountSteps(turn, degreesPerStep));
        contour.insert(contour.end(), fan.begin(), fan.end());
    }
    // The first point is repeated so that a grid built along the contour closes.
    contour.push_back(contour.front());
    return contour;
}

float GetSignedArea(std::span<const Vec2> corners) {
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        area += Cross(corners[i], corners[(i + 1) % corners.size()]);
    return area / 2;
}

// Cuts off one ear at a time, giving at most two triangles fewer than there are corners.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> corners) {
    std::vector<std::uint32_t> remaining(corners.size());
    std::iota(remaining.begin(), remaining.end(), 0);

    std::vector<std::uint32_t> triangles;
    // A full pass without an ear ends the loop, and the triangles found so far are returned.
    for (std::size_t at = 0; remaining.size() >= 3 && at < remaining.size();) {
        const std::size_t count = remaining.size();
        const std::uint32_t a = remaining[(at + count - 1) % count], b = remaining[at], c = remaining[(at + 1) % count];
        if (IsEar(corners, remaining, corners[a], corners[b], corners[c])) {
            triangles.insert(triangles.end(), {a, b, c});
            std::erase(remaining, b);
            // Removing a corner can turn an earlier one into an ear, so the search starts over.
            at = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

} // namespace Engine::Contours
