#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// A graphic of which only a part may show, as in a meter or a cooldown dial.
class FilledGraphic : public Graphic {
public:
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Fills run from the left, from the bottom, or clockwise from the top, unless reversed.
    bool fillReversed = false;

protected:
    Brush WithFill(Brush brush) const {
        brush.fill = {fillMethod, Math::Clamp01(fillAmount), fillReversed};
        return brush;
    }

    DESCRIBE(FilledGraphic, (Graphic), fillAmount, fillMethod, fillReversed)
};

} // namespace Engine
