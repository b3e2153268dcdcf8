#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/render/Drawable.h"
#include "engine/render/passes/EffectShapes.h"

namespace Engine {

/// A line through points, whole or in dashes.
class LineRenderer : public Drawable, public RibbonStyle {
public:
    /// In the world, unless `local`.
    std::vector<Vec3> points;
    bool local = false;
    float width = 0.1f;
    /// These two run from the first point, at 0, to the last.
    Curve widthCurve = Curve::Constant(1);
    Gradient colors;
    Color tint;
    /// The length of a dash with its gap; 0 for a whole line.
    float dashLength = 0;
    /// Units a second that the dashes travel towards the end.
    float dashSpeed = 0;

    void Submit(DrawQueue& queue) const override;

    DESCRIBE(LineRenderer, (Drawable, RibbonStyle), points, local, width, widthCurve, colors, tint, dashLength,
             dashSpeed)

private:
    Vec3 GetWorldPoint(std::size_t index) const;
    float GetLength() const;
    /// Adds the part between two distances along the line.
    void SubmitStretch(DrawQueue& queue, float from, float to, float length) const;

    mutable std::vector<RibbonPoint> _ribbon;
};

} // namespace Engine
