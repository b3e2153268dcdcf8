#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Measures.h"

namespace Engine {

/// Dims its rectangle and stops touches, but for a hole that follows another rectangle.
class CutOutMask final : public Graphic {
public:
    /// There is no hole while this is absent or switched off.
    OptionalRef<RectTransform> target;
    /// How far the hole shows beyond the target. Touches pass only over the target itself.
    Edges holePadding;
    float holeRadius = 0;
    float softness = 0;

    CutOutMask() { blocksTouches = true; }

    TouchResponse RespondToTouch(Vec2 point, const Rect& rect) const override;

private:
    void DrawShape(DrawList2D& list, const Rect& rect) override;
    std::optional<Rect> FindTargetRect() const;

    DESCRIBE(CutOutMask, (Graphic), target, holePadding, holeRadius, softness)
};

} // namespace Engine
