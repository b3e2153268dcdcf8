/*
 * Keeps a root canvas the size of the display and tells the Canvases system when it comes, goes or
 * changes its order. Awake finds the rectangle that the other steps use, so it has to run before
 * them.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/platform/window/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvases.h"

namespace Engine {

float Canvas::GetScaleFactor() {
    const Vec2 scale = Vec2{System<Display>().GetSize()} / ReferenceSize;
    // The smaller ratio keeps both sides at or above the reference: 1536 x 2048 pixels give
    // min(1.42, 1.07), so the canvas is 1440 x 1920 units.
    return std::min(scale.x, scale.y);
}

Ref<Canvas> Canvas::Create(std::string name, int sortOrder) {
    const Ref<Canvas> canvas = Node::Create(std::move(name))->AddComponent<Canvas>();
    canvas->SetSortOrder(sortOrder);
    return canvas;
}

Node& Canvas::GetSystemLayer() {
    return System<Canvases>().GetSystemLayer().GetNode();
}

void Canvas::SetSortOrder(int sortOrder, CanvasLayer layer) {
    _sortOrder = sortOrder;
    _drawLayer = layer;
    // A disabled canvas only stores the values, and OnEnable adds it later.
    if (IsActiveAndEnabled())
        System<Canvases>().Add(*this);
}

void Canvas::FitToDisplay() {
    if (_rectTransform->FindParent())
        return;
    const Vec2 pixels = System<Display>().GetSize();
    const float scale = GetScaleFactor();
    GetNode().SetLocalScale(Vec3{scale});
    // The size is in units, which the node's scale turns back into pixels; the position is in
    // pixels, with the pivot in the middle of the display.
    _rectTransform->SetSize(pixels / scale);
    _rectTransform->SetAnchoredPosition(pixels * 0.5f);
}

void Canvas::Awake() {
    _rectTransform = GetNode().GetOrAddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    FitToDisplay();
    System<Canvases>().Add(*this);
}

void Canvas::OnDisable() {
    System<Canvases>().Remove(*this);
}

void Canvas::OnChildrenChanged() {
    // So that whoever opens a screen can read the positions of its nodes straight away.
    _rectTransform->UpdateLayout();
}

} // namespace Engine
