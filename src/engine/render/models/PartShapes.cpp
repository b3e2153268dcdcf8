/*
 * Builds the surface of a part by drawing an outline and handing it to `Solids` to be turned,
 * extruded or swept; only the plane is laid out here point by point. `Make` picks the method for
 * the shape, and the methods share `GetSides`, `FitSides` and `GetCornerStep` to decide how finely
 * to cut. Several shapes are made round or at unit size first and then stretched to the part's
 * size.
 */
#include "engine/render/models/PartShapes.h"

#include "engine/render/geometry/Solids.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>

namespace Engine {
namespace {

/// Stops a rounded shape's flat middle from vanishing altogether.
constexpr float Sliver = 0.0005f;
/// So few sides are asked for to be seen.
constexpr int MostSidesOfAPrism = 6;

Surface Stretched(Surface surface, Vec3 scale) {
    surface.Transform(glm::scale(Mat4(1), scale));
    return surface;
}

// Holds the part by reference, so it must not outlive the call that made it.
class ShapeMaker {
public:
    // A faceted part ignores refinement, so its facets stay the same in each level of detail.
    ShapeMaker(const ModelPart& part, float detail, float refinement)
        : _part(part), _detail(detail), _refinement(part.faceted ? 1 : refinement) {}

    Surface Make() const {
        switch (_part.shape) {
        case PartShape::Sphere: return Sphere();
        case PartShape::Box: return Box();
        case PartShape::Cylinder: return Cylinder(_part.taper);
        // A cone is a cylinder whose top has shrunk to a point, whatever the part's own taper
        // says.
        case PartShape::Cone: return Cylinder(0);
        case PartShape::Torus: return Torus();
        case PartShape::Tube: return Tube();
        case PartShape::Lathe: return Lathe();
        case PartShape::Extrude: return Extrude(_part.points);
        case PartShape::Star: return Star();
        case PartShape::Disc: return Disc();
        case PartShape::Plane: return Plane();
        case PartShape::Shadow: return Shadow();
        case PartShape::Group: break;
        }
        return {};
    }

private:
    /// Large things get more sides, but far from in proportion: they tend to be seen from further away.
    int FitSides(float radius) const {
        // With a detail of 1, a radius of 1 gets 26 sides and a radius of 8 only twice that, 52.
        // The limits hold before refinement, which can still take 96 sides further up.
        return Refine(std::clamp(Math::RoundToInt(26 * _detail * std::cbrt(radius)), 6, 96));
    }
    int GetSides(float radius) const {
        // In the coarsest mesh, anything this thin is a few pixels across.
        if (_refinement <= 0.5f && radius < 0.09f)
            return 4;
        if (!_part.sides)
            return FitSides(radius);
        // A count that is asked for stays exact, odd ones too, up to six sides or without
        // refinement. Otherwise it is refined: 20 sides at 0.5 become 10.
        return *_part.sides <= MostSidesOfAPrism || _refinement == 1 ? *_part.sides : Refine(*_part.sides);
    }
    /// Always even, so that the shape is as symmetrical as its mirror image.
    int Refine(int sides) const {
        // Rounds half the count and then doubles it; at least three pairs remain, so the result is
        // never below 6.
        return std::max(3, Math::RoundToInt(static_cast<float>(sides) * _refinement / 2)) * 2;
    }
    // In degrees, and taken from the size of the rounding, not of the shape: 12 sides give steps
    // of 30. `FitSides` never returns 0, so a part without rounding is fine here.
    float GetCornerStep() const { return 360 / static_cast<float>(FitSides(_part.round)); }

    Surface Sphere() const {
        const int sides = GetSides(std::max({_part.size.x, _part.size.y, _part.size.z}) / 2);
        // Cuts the slice at about the same angle as the way round: 24 sides and a slice from -90
        // to 90 make 12 steps.
        const int steps =
            std::max(2, Math::RoundToInt(static_cast<float>(sides) * (_part.slice.y - _part.slice.x) / 360));
        return Stretched(Solids::Lathe(Contours::Arc({}, 0.5f, _part.slice.x, _part.slice.y, steps), sides, _part.arc),
                         _part.size);
    }

    Surface Box() const {
        // The rounding can take up no more than half of the shortest edge. A cube of size 1 with a
        // rounding of 0.5 has no flat part left, so `half` falls back to `Sliver`.
        const float round = std::min({_part.round, _part.size.x / 2, _part.size.y / 2, _part.size.z / 2});
        const Vec2 half = glm::max(Vec2(_part.size) / 2.0f - round, Vec2(Sliver));
        const std::array<Vec2, 4> corners{{{-half.x, -half.y}, {half.x, -half.y}, half, {-half.x, half.y}}};
        Surface box = Solids::Extrude(corners, _part.size.z, round, GetSides(round));
        for (Surface::Point& point : box.points) {
            // Runs from 1 at the bottom to the taper at the top; with a taper of 0.5 the middle is
            // 0.75 as wide.
            const float narrowing = Math::Lerp(1.0f, _part.taper, point.position.y / _part.size.y + 0.5f);
            point.position *= Vec3(narrowing, 1, narrowing);
        }
        return box;
    }

    Surface Cylinder(float taper) const {
        // The profile lists distance from the axis and height, from the bottom up. A size of 2 by
        // 3 with `inner` and `taper` at 0.5 gives a radius of 1, heights of -1.5 and 1.5, and a
        // hole that narrows from 0.5 to 0.25.
        const float radius = _part.size.x / 2, top = _part.size.y / 2, hole = radius * _part.inner;
        std::vector<Vec2> corners{{hole, -top}, {radius, -top}, {radius * taper, top}};
        // With a taper of 0 the last corner is already on the axis, and another would only repeat
        // it.
        if (taper > 0)
            corners.emplace_back(hole * taper, top);
        if (hole > 0) {
            // The loop starts and ends halfway up the inside, so that all four edges are rounded.
            const Vec2 middle = (corners.front() + corners.back()) / 2.0f;
            corners.insert(corners.begin(), middle);
            corners.push_back(middle);
        }
        const Contour profile = Contours::Polyline(corners, _part.round, GetCornerStep());
        // The lathe makes it as deep as it is wide, so only z is stretched, by depth over width.
        return Stretched(Solids::Lathe(profile, GetSides(radius), _part.arc), {1, 1, _part.size.z / _part.size.x});
    }

    Surface Torus() const {
        const float tubeRadius = _part.thickness / 2;
        // Halving the radius gives the section about a fifth fewer sides than its size would call
        // for, before the limits of `FitSides`.
        const Contour section = Contours::Arc({_part.radius, 0}, tubeRadius, -180, 180, FitSides(tubeRadius / 2));
        return Solids::Lathe(section, GetSides(_part.radius), _part.arc);
    }

    Surface Tube() const {
        const float endRadius = _part.endRadius.value_or(_part.radius);
        // Two points make a straight line, which gains nothing from steps in between.
        const int steps = _part.path.size() == 2 ? 1 : std::max(1, Math::RoundToInt(3 * _detail * _refinement));
        return Solids::Tube(Solids::SmoothPath(_part.path, steps), _part.radius, endRadius,
                            GetSides(std::max(_part.radius, endRadius)));
    }

    Surface Lathe() const {
        // The widest point decides the sides. `points` must not be empty, because
        // `std::ranges::max` needs an element.
        const float radius = std::ranges::max(_part.points, {}, [](Vec2 point) { return point.x; }).x;
        return Solids::Lathe(Contours::Polyline(_part.points, _part.round, GetCornerStep()), GetSides(radius),
                             _part.arc);
    }

    Surface Extrude(std::span<const Vec2> polygon) const {
        // The sides here are for the rounded edges; the polygon keeps its own corners.
        return Solids::Extrude(polygon, _part.thickness, _part.round, GetSides(_part.round));
    }

    // Alternates tips and notches, starting with a tip at the top: 5 tips make 10 corners, 36
    // degrees apart. `inner` is the notch's share of the radius, and 0 stands for one half.
    Surface Star() const {
        const float notch = _part.inner > 0 ? _part.inner : 0.5f;
        std::vector<Vec2> corners;
        for (int i = 0; i < _part.tips * 2; ++i) {
            const float angle = Math::Pi * static_cast<float>(i) / static_cast<float>(_part.tips);
            corners.push_back(Vec2(std::sin(angle), std::cos(angle)) * _part.radius * (i % 2 == 0 ? 1 : notch));
        }
        return Extrude(corners);
    }

    Surface Disc() const {
        // A flat profile from the rim to the hole with its normals upwards; without a hole it
        // closes at the centre.
        const Contour profile{{{0.5f, 0}, {0, 1}}, {{_part.inner / 2, 0}, {0, 1}}};
        return Stretched(Solids::Lathe(profile, GetSides(_part.size.x / 2), _part.arc), _part.size);
    }

    Surface Plane() const {
        // Fog is worked out at the corners, so a wide plane needs some in its middle.
        constexpr float LongestEdge = 8;
        // A width of 20 gives 3 columns, and so 4 points in a row. `JoinGrid` is told the number
        // of points, hence the added ones below.
        const int columns = static_cast<int>(std::ceil(_part.size.x / LongestEdge));
        const int rows = static_cast<int>(std::ceil(_part.size.z / LongestEdge));
        Surface plane;
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const Vec2 at = Vec2(column, row) / Vec2(columns, rows) - 0.5f;
                plane.points.push_back({Vec3(at.x, 0, at.y) * _part.size, Axis::Up});
            }
        }
        plane.JoinGrid(rows + 1, columns + 1);
        return plane;
    }

    Surface Shadow() const {
        const Vec2 size(_part.size.x, _part.size.z);
        // Without a rounding, the blur reaches the middle of the shorter side: a patch of 2 by 1
        // blurs over 0.5 and keeps a core of 1 by 0. The blur is taken off the core, not added
        // outside.
        const float blur = _part.round > 0 ? _part.round : std::min(size.x, size.y) / 2;
        return Solids::SoftPatch(size - 2 * blur, blur, 12);
    }

    const ModelPart& _part;
    float _detail;
    float _refinement;
};

} // namespace

Surface MakePartSurface(const ModelPart& part, float detail, float refinement) {
    return ShapeMaker(part, detail, refinement).Make();
}

} // namespace Engine
