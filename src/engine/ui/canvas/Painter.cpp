/*
 * Walks a canvas's tree and adds each rectangle to the draw list, its own parts first and then its
 * children. A paint state with transform and tint is handed down by value, so what a part does to
 * it reaches the rectangles below but not the siblings.
 */
#include "engine/ui/canvas/Painter.h"

#include "engine/render/draw2d/DrawList2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

/// Shadows, outlines and badges reach outside their rectangles, though not further than this.
constexpr Edges Overhang{200, 200, 200, 200};

void Paint(DrawList2D& list, RectTransform& rect, const PaintState& state, bool isInClip) {
    // Leaves out the children too, since they would inherit the zero alpha or the flattened
    // transform.
    if (state.tint.a <= 0 || state.transform.GetDeterminant() == 0)
        return;
    const Rect& bounds = rect.GetPlacedRect();
    list.SetTransform(state.transform);
    // This is what keeps a long scrolled page cheap.
    if (isInClip && !list.IsVisible(Overhang.Grow(bounds)))
        return;

    std::optional<float> clipRadius;
    for (UiComponent* part : rect.GetParts()) {
        list.SetBrush(state.ToBrush());
        part->Draw(list, bounds);
        // A part may leave another transform behind, as a text input does when it draws its caret.
        list.SetTransform(state.transform);
        // The first part with a radius decides. A radius of 0 still clips, because only an absent
        // one counts as none.
        if (!clipRadius)
            clipRadius = part->GetClipRadius();
    }

    if (clipRadius)
        list.PushClip(bounds, *clipRadius);
    for (RectTransform* child : rect.GetChildren()) {
        if (!child->IsCanvas())
            Paint(list, *child, Descend(state, *child), isInClip || clipRadius);
    }
    if (clipRadius)
        list.PopClip();
}

} // namespace

void PaintCanvas(DrawList2D& list, RectTransform& canvas) {
    Paint(list, canvas, FindPaintState(canvas), false);
}

PaintState Descend(PaintState state, RectTransform& rect) {
    state.transform = state.transform * rect.GetLocalTransform();
    for (const UiComponent* part : rect.GetParts())
        part->Affect(state, rect.GetPlacedRect());
    return state;
}

PaintState FindPaintState(RectTransform& rect) {
    // Climbs past enclosing canvases to the root, so that a nested canvas, painted by itself,
    // still fades and moves with its ancestors.
    RectTransform* parent = rect.FindParent();
    return Descend(parent ? FindPaintState(*parent) : PaintState{}, rect);
}

} // namespace Engine
