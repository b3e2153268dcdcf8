#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Adds a canvas's rectangles to a draw list, parents before children, without the canvases inside it.
void PaintCanvas(DrawList2D& list, RectTransform& canvas);

/// How a rectangle is drawn, given how its parent is.
PaintState Descend(PaintState state, RectTransform& rect);
/// The same, worked out from all its ancestors.
PaintState FindPaintState(RectTransform& rect);

} // namespace Engine
