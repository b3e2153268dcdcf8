#pragma once

#include "engine/ui/graphics/FilledGraphic.h"

namespace Engine {

/// A rounded box, which stops touches. Its highlight and its lip are shades of its `color`, so that one colour
/// changes the whole of it.
class Box final : public FilledGraphic {
public:
    /// Half the shorter side or more makes a pill or a disc.
    float radius = 0;
    float border = 0;
    Color borderColor = Color::Black;
    /// The height of the darker side that shows below the face.
    float lip = 0;
    /// How much lighter the top of the face is, 0..1; darker when negative, as in a hollow.
    float shading = 0;
    float gloss = 0;
    Color shadowColor = Color::Clear;
    Vec2 shadowOffset;
    float shadowBlur = 0;

    Box() { blocksTouches = true; }

private:
    void DrawShape(DrawList2D& list, const Rect& rect) override;
    BoxStyle GetStyle() const;

    DESCRIBE(Box, (FilledGraphic), radius, border, borderColor, lip, shading, gloss, shadowColor, shadowOffset,
             shadowBlur)
};

} // namespace Engine
