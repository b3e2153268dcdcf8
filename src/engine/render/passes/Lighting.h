#pragma once

#include "engine/animation/Gradient.h"
#include "engine/base/Math.h"
#include "engine/data/Describe.h"

namespace Engine {

/// The light and air of a place. The defaults are a bright day.
struct Lighting {
    /// From the top of the picture to the bottom.
    Gradient sky{{0, {0.22f, 0.58f, 1}}, {0.6f, {0.75f, 0.93f, 1}}};
    Vec3 toSun{-0.45f, 0.78f, -0.44f};
    /// These multiply a surface's colour on its two sides.
    Color sunColor{1, 1, 1};
    Color shadeColor{0.8f, 0.74f, 0.92f};
    /// Of the soft shadows on the ground.
    Color shadowColor{0.11f, 0.08f, 0.31f, 0.36f};
    float groundHeight = 0;
    /// Its alpha is how much it hides at the end of the range.
    Color fogColor = Color::Clear;
    Vec2 fogRange{40, 120};

    DESCRIBE(Lighting, (), sky, toSun, sunColor, shadeColor, shadowColor, groundHeight, fogColor, fogRange)
};

} // namespace Engine
