/*
 * Drawing and touch each ask for the target's rectangle when they need it, so the hole follows the
 * target with nothing stored.
 */
#include "engine/ui/graphics/CutOutMask.h"

#include "engine/render/draw2d/DrawList2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

std::optional<Rect> CutOutMask::FindTargetRect() const {
    if (!target || !target->GetNode().IsActiveInHierarchy())
        return std::nullopt;
    // In this mask's own space, the one that the drawn rectangle and the touch point are in.
    return target->GetRectIn(GetRectTransform());
}

TouchResponse CutOutMask::RespondToTouch(Vec2 point, const Rect& rect) const {
    const std::optional<Rect> hole = FindTargetRect();
    return hole && hole->Contains(point) ? TouchResponse::Exclude : Graphic::RespondToTouch(point, rect);
}

void CutOutMask::DrawShape(DrawList2D& list, const Rect& rect) {
    if (const std::optional<Rect> hole = FindTargetRect())
        list.AddCutOut(rect, holePadding.Grow(*hole), holeRadius, color, softness);
    else
        list.AddRect(rect, color);
}

} // namespace Engine
