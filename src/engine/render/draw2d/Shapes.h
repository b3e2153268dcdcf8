#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

class Gradient2D;

/// The look of a rounded box, which is what panels, buttons, bars and discs are made of. Border and lip lie inside the
/// box's rectangle, the shadow outside.
struct BoxStyle {
    /// At most half the shorter side is used, so a large radius gives a pill or a disc.
    float radius = 0;
    /// The face runs from one colour to the other.
    Color top;
    Color bottom;
    float border = 0;
    Color borderColor = Color::Black;
    /// The height of the side that shows below the face and makes the box look thick.
    float lip = 0;
    Color lipColor = Color::Black;
    /// The strength, 0..1, of a shine over the upper half of the face.
    float gloss = 0;
    /// With no offset and a bright colour, the shadow is a glow.
    Color shadowColor = Color::Clear;
    Vec2 shadowOffset{0};
    float shadowBlur = 0;
};

enum class FillMethod { Horizontal, Vertical, Radial };

/// The part of a shape that shows, for bars and cooldown dials.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    /// Fills run from the left, from the bottom or clockwise, unless reversed.
    bool reversed = false;
    /// Where a radial fill starts, in degrees clockwise from the top.
    float startAngle = 0;
};

/// What is done to a shape on top of its own colours.
struct Brush {
    /// Multiplies everything; a group's alpha goes here.
    Color tint;
    /// 0 keeps the colours, 1 turns them grey.
    float greyscale = 0;
    /// Adds light to what is behind, instead of covering it.
    bool additive = false;
    /// Multiplies each shape across its rectangle; of a text, only the letters' faces. Not owned.
    const Gradient2D* gradient = nullptr;
    /// Cuts each shape, by its rectangle.
    Fill fill;
};

/// A corner of a triangle given to `DrawList2D::AddMesh`.
struct MeshVertex2D {
    Vec2 position;
    /// 0..1 across the sprite, from its bottom left.
    Vec2 uv;
    Color color;
};

} // namespace Engine
