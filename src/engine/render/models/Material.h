#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/data/Describe.h"

namespace Engine {

/// `Toon` has two tones, a rim light and highlights. `Soft` is a gentle falloff that costs far less a pixel, for
/// floors and large scenery.
enum class Shading { Toon, Soft, Unlit };
DESCRIBE_ENUM(Shading, Toon, Soft, Unlit)

/// `Ghost` shows only the nearest surface of a model, so that it does not give away its insides.
enum class Transparency { Opaque, Blended, Additive, Ghost };
DESCRIBE_ENUM(Transparency, Opaque, Blended, Additive, Ghost)

enum class PatternKind { None, Checker, Stripes, Tiles, Bricks, Planks, Dots, Hexagons, Rings, Waves, Chevrons };
DESCRIBE_ENUM(PatternKind, None, Checker, Stripes, Tiles, Bricks, Planks, Dots, Hexagons, Rings, Waves, Chevrons)

/// Marks painted over a surface, crisp at any distance.
struct Pattern {
    PatternKind kind = PatternKind::None;
    /// Its alpha is how strongly the marks show.
    Color color{0, 0, 0, 0.1f};
    /// Of one cell.
    float size = 1;
    /// Of a line or a dot, as a fraction of the cell.
    float width = 0.5f;
    float angle = 0;
    /// Cells a second.
    Vec2 scroll;
    /// The marks stay put while the model moves or grows over them.
    bool fixedToWorld = false;

    DESCRIBE(Pattern, (), kind, color, size, width, angle, scroll, fixedToWorld)
};

/// How a model's surface takes the light.
struct MaterialSettings {
    Shading shading = Shading::Toon;
    Transparency transparency = Transparency::Opaque;
    /// Multiplies the model's own colours.
    Color color;
    /// How far the model's own colours are washed out first: at 1, all of it is `color`.
    float recolor = 0;
    /// Light that is added, times its alpha.
    Color emission = Color::Clear;
    /// The light along the edges, times its alpha.
    Color rim{1, 1, 1, 0.2f};
    /// The least gloss of any part.
    float gloss = 0;
    /// Width in the model's units; none at zero. Only opaque surfaces have one.
    float outline = 0;
    /// Its alpha says how much it covers a darker shade of the surface.
    Color outlineColor{0.09f, 0.06f, 0.2f, 0.8f};
    bool twoSided = false;
    Pattern pattern;

    DESCRIBE(MaterialSettings, (), shading, transparency, color, recolor, emission, rim, gloss, outline, outlineColor,
             twoSided, pattern)
};

/// Settings that models share, or that replace a model's own: assets/materials/<name>.json.
struct Material : Asset, MaterialSettings {
    DESCRIBE(Material, (Asset, MaterialSettings))
};

} // namespace Engine
