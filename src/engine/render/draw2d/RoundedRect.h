#pragma once

#include "engine/base/Math.h"

#include <span>

namespace Engine {

/// A rectangle with round corners, as an outline that can be walked anticlockwise.
struct RoundedRect {
    Rect rect;
    float radius = 0;

    /// The outward directions along one corner's arc, from +x to +y: as few as look round at that radius.
    static std::span<const Vec2> GetArc(float radiusInPixels);

    /// The radius is cut down to what the rectangle has room for.
    RoundedRect(const Rect& bounds, float wantedRadius);

    /// The outline that runs that far inside this one, or outside for a negative distance.
    RoundedRect Inset(float distance) const;

    /// Visits each point of the outline, with its outward direction, starting below the top right corner. Outlines
    /// walked with the same arc have matching points.
    template <class Visit>
    void Walk(std::span<const Vec2> arc, Visit visit) const {
        const Vec2 low = rect.min + radius;
        const Vec2 high = rect.max - radius;
        const auto corner = [&](Vec2 centre, Vec2 xAxis) {
            for (Vec2 step : arc) {
                const Vec2 outward = xAxis * step.x + Vec2(-xAxis.y, xAxis.x) * step.y;
                visit(centre + outward * radius, outward);
            }
        };
        corner(high, {1, 0});
        corner({low.x, high.y}, {0, 1});
        corner(low, {-1, 0});
        corner({high.x, low.y}, {0, -1});
    }
};

} // namespace Engine
