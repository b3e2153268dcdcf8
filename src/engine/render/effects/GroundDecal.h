#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// A disc, a ring or an arc of either, flat in its node's xz plane and scaled with it.
class GroundDecal : public Drawable {
public:
    float radius = 1;
    /// Of the ring, inwards from the radius.
    float thickness = 0.1f;
    Color color;
    /// Inside the ring, blending from its edge to `centerColor`, or all alike without one.
    Color fillColor = Color::Clear;
    std::optional<Color> centerColor;
    /// Multiplies all three.
    Color tint;
    /// How far the ring's edges are blurred.
    float softness = 0;
    /// 0 covers what is behind, 1 only adds light.
    float additive = 0;
    /// Clockwise from `startAngle`, which is measured from the node's +z.
    float arc = 360;
    float startAngle = 0;
    /// Breaks it into this many pieces with gaps between.
    int dashes = 0;
    /// It lies on the ground however high its node is.
    bool staysOnGround = true;

    void Submit(DrawQueue& queue) const override;

    DESCRIBE(GroundDecal, (Drawable), radius, thickness, color, fillColor, centerColor, tint, softness, additive, arc,
             startAngle, dashes, staysOnGround)
};

} // namespace Engine
