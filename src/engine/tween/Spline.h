#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace Engine {

/// A smooth path that is walked at an even speed.
class Spline {
public:
    /// Through every point; a closed one returns to the first.
    static Spline CatmullRom(std::span<const Vec3> points, bool closed = false);
    /// Cubic pieces: the start, then for each piece its two control points and its end.
    static Spline Bezier(std::span<const Vec3> points);

    float GetLength() const { return _distances.back(); }
    /// The point that share of the length along. A closed path goes round again; an open one stops at its ends.
    Vec3 GetPoint(float share) const;

private:
    Spline(std::vector<Vec3> controls, bool closed);

    Vec3 GetSample(float sample) const;

    std::vector<Vec3> _controls;
    /// From the start to each sample.
    std::vector<float> _distances;
    bool _closed;
};

} // namespace Engine
