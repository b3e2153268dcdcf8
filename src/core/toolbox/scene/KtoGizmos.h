#pragma once

#include "core/Prelude.h"

/// Lines in the world, to see what the code is reckoning with.
namespace Kto::Toolbox::KtoGizmos {

struct CircleStyle {
    Color color;
    /// Scaled seconds; one frame for 0 or less.
    float duration = -1;
    int points = 36;
};

/// In the plane at right angles to `axis`.
void DrawCircle(Vec3 origin, float radius, Vec3 axis, CircleStyle style = {});

} // namespace Kto::Toolbox::KtoGizmos
