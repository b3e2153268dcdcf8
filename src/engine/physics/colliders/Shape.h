#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace Engine {

/// A box, sphere or capsule placed in the world, and the questions that can be asked of two of them.
struct Shape {
    enum class Kind { Box, Sphere, Capsule };

    /// How two shapes stand to each other.
    struct Gap {
        /// Negative when they overlap.
        float distance = 0;
        /// On the other shape's surface.
        Vec3 point;
        /// Out of the other shape.
        Vec3 normal;
    };

    struct Impact {
        /// How far the moving shape gets.
        float travel = 0;
        Vec3 point;
        Vec3 normal;
    };

    Kind kind = Kind::Sphere;
    Vec3 center;
    Quat rotation;
    /// Half the size along each of its own axes. Round shapes have their radius in x; a capsule stands along y.
    Vec3 extents;

    static Shape Sphere(Vec3 center, float radius) { return {Kind::Sphere, center, {}, Vec3(radius)}; }

    /// Half the size of the axis-aligned box around it.
    Vec3 GetBoundsExtents() const;
    Gap GetGap(const Shape& other) const;
    bool Overlaps(const Shape& other) const;
    /// The first touch when moved along the unit `direction`. Shapes that already overlap meet at once if the move
    /// leads further in, and not at all if it leads out.
    std::optional<Impact> Sweep(Vec3 direction, float maxTravel, const Shape& other) const;

    bool operator==(const Shape&) const = default;
};

} // namespace Engine
