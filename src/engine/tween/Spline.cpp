/*
 * Holds a path as cubic Bezier pieces that share their end points, so n pieces have 3n + 1
 * controls. The constructor measures the curve once into a table of running distances. `GetPoint`
 * searches that table, so that equal shares cover about equal lengths.
 */
#include "engine/tween/Spline.h"

#include <stdexcept>

namespace Engine {
namespace {

constexpr std::size_t SamplesPerPiece = 16;

} // namespace

Spline Spline::CatmullRom(std::span<const Vec3> points, bool closed) {
    if (points.size() < 2)
        throw std::invalid_argument("A path needs at least two points");

    const auto count = std::ssize(points);
    // A closed path wraps around, while an open one repeats its end points as their own missing
    // neighbours.
    const auto at = [&](std::ptrdiff_t i) {
        return points[closed ? (i + count) % count : std::clamp<std::ptrdiff_t>(i, 0, count - 1)];
    };
    std::vector<Vec3> controls{points.front()};
    // Four points make three pieces when open, and four when closed, the last leading back to the
    // start.
    for (std::ptrdiff_t i = 0; i < (closed ? count : count - 1); ++i) {
        controls.push_back(at(i) + (at(i + 1) - at(i - 1)) / 6.0f);
        controls.push_back(at(i + 1) - (at(i + 2) - at(i)) / 6.0f);
        controls.push_back(at(i + 1));
    }
    return {std::move(controls), closed};
}

Spline Spline::Bezier(std::span<const Vec3> points) {
    if (points.size() < 4 || points.size() % 3 != 1)
        throw std::invalid_argument("A Bezier path needs its start and three points for each piece");
    return {{points.begin(), points.end()}, false};
}

Spline::Spline(std::vector<Vec3> controls, bool closed)
    : _controls(std::move(controls)), _distances{0}, _closed(closed) {
    Vec3 previous = _controls.front();
    for (std::size_t sample = 1; sample <= _controls.size() / 3 * SamplesPerPiece; ++sample) {
        const Vec3 point = GetSample(static_cast<float>(sample));
        _distances.push_back(_distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Spline::GetPoint(float share) const {
    const float distance = (_closed ? Math::Repeat(share, 1) : Math::Clamp01(share)) * GetLength();
    // With distances 0, 1, 3 and a distance of 2, this finds the 3 and samples at 1.5. Nothing is
    // greater at the very end, or if all points coincide.
    const auto next = std::ranges::upper_bound(_distances, distance);
    if (next == _distances.end())
        return _controls.back();
    const auto sample = std::prev(next);
    return GetSample(static_cast<float>(sample - _distances.begin()) + Math::InverseLerp(*sample, *next, distance));
}

Vec3 Spline::GetSample(float sample) const {
    const float along = sample / SamplesPerPiece;
    // The last sample falls just past the last piece; the cap makes it that piece's end, with `t`
    // = 1.
    const std::size_t piece = std::min(static_cast<std::size_t>(along), _controls.size() / 3 - 1);
    const Vec3* p = &_controls[3 * piece];
    const float t = along - static_cast<float>(piece);
    const float rest = 1 - t;
    return rest * rest * (rest * p[0] + 3 * t * p[1]) + t * t * (3 * rest * p[2] + t * p[3]);
}

} // namespace Engine
