#pragma once

#include "engine/render/geometry/Contour.h"
#include "engine/render/geometry/Surface.h"

#include <span>

/// The few ways of making a surface from which all the shapes of a model come. `sides` is how many straight pieces
/// stand in for a whole circle.
namespace Engine::Solids {

/// Turns a contour of (radius, height), bottom first, about the y axis. A partial sweep is centred on +z.
Surface Lathe(const Contour& profile, int sides, float sweepDegrees = 360);
/// Gives a polygon in the xy plane a depth along z. The bevel is part of the depth, but grows the polygon.
Surface Extrude(std::span<const Vec2> polygon, float depth, float bevel, int sides);
/// A hose with round ends through two or more points, tapering from one radius to the other.
Surface Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides);
/// A level patch that is solid over a rectangle and fades to nothing over `blur` beyond it.
Surface SoftPatch(Vec2 size, float blur, int sides);

/// A curve through the points, with `steps` pieces between each two.
std::vector<Vec3> SmoothPath(std::span<const Vec3> points, int steps);

} // namespace Engine::Solids
