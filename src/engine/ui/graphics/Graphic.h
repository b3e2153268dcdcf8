#pragma once

#include "engine/animation/Gradient.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

/// Something that shows in a rectangle: a box, a picture or a text.
class Graphic : public UiComponent {
public:
    Color color;
    /// Up to eight keys that multiply the colour.
    Gradient gradient;
    /// Which way the gradient runs: 0 right, 90 up, -90 down.
    float gradientAngle = -90;
    /// From 0, which keeps the colours, to 1.
    float greyscale = 0;
    /// Adds light to what is behind, as a glow does.
    bool additive = false;
    bool blocksTouches = false;

    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetGradient(Color from, Color to) { gradient = {{0, from}, {1, to}}; }

    void Draw(DrawList2D& list, const Rect& rect) final;
    TouchResponse RespondToTouch(Vec2 point, const Rect& rect) const override;

protected:
    /// The brush has the gradient and the rest, but not the colour.
    virtual void DrawShape(DrawList2D& list, const Rect& rect) = 0;

    DESCRIBE(Graphic, (UiComponent), color, gradient, gradientAngle, greyscale, additive, blocksTouches)
};

} // namespace Engine
