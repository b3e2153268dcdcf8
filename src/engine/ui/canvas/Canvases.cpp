/*
 * Keeps the canvases sorted by layer and then by sort order, so that one walk along the list lays
 * them out or paints them back to front. The layout phase updates them, and drawing the backdrop
 * or the overlay updates them again before it paints the layers in question. All painting fills
 * the same draw list, so a result has to be used before the next one is asked for.
 */
#include "engine/ui/canvas/Canvases.h"

#include "engine/platform/window/Display.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Painter.h"
#include "engine/ui/pointer/Pointers.h"

namespace Engine {

void Canvases::OnMade() {
    System<Pointers>();
    FrameLoop::On(Phase::Layout).Subscribe(this, &Canvases::UpdateLayout);
    System<Renderer>().OnDrawOverlay.Subscribe(this,
                                               [this] { Paint(CanvasLayer::Scene, CanvasLayer::System).Render(); });
}

void Canvases::Add(Canvas& canvas) {
    const auto rank = [](const Canvas* each) { return std::pair{each->GetLayer(), each->GetSortOrder()}; };
    // Taking it out first keeps the canvas from being listed twice, and keeps the list sorted for
    // the search below if its layer or order has changed since it was last added.
    Remove(canvas);
    _canvases.insert(std::ranges::upper_bound(_canvases, rank(&canvas), {}, rank), &canvas);
    OfferBackdrop();
}

void Canvases::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    OfferBackdrop();
}

void Canvases::OfferBackdrop() {
    Event<>& onDraw = System<Renderer>().OnDrawBackdrop;
    // Add and Remove both come through here, so the old subscription goes first and there is at
    // most one.
    onDraw.Unsubscribe(this);
    // The list is sorted by layer, so the front canvas answers for all of them as long as Backdrop
    // ranks lowest.
    if (!_canvases.empty() && _canvases.front()->GetLayer() == CanvasLayer::Backdrop)
        onDraw.Subscribe(this, [this] { Paint(CanvasLayer::Backdrop, CanvasLayer::Backdrop).Render(); });
}

Canvas& Canvases::GetSystemLayer() {
    if (!_systemLayer) {
        _systemLayer = Canvas::Create("SystemLayer");
        _systemLayer->SetSortOrder(0, CanvasLayer::System);
        Scenes::KeepAcrossLoads(_systemLayer->GetNode());
    }
    return *_systemLayer;
}

void Canvases::FollowDisplay() {
    const Display& display = System<Display>();
    if (_displaySize == display.GetSize() && _safeArea == display.GetSafeArea())
        return;
    // Stored before anybody is told, so that a listener that asks for a layout finds nothing
    // changed and does not raise the event again.
    _displaySize = display.GetSize();
    _safeArea = display.GetSafeArea();
    for (Canvas* canvas : _canvases)
        canvas->FitToDisplay();
    OnDisplayChanged.Raise();
}

void Canvases::UpdateLayout() {
    FollowDisplay();
    for (const Canvas* canvas : _canvases)
        canvas->GetRectTransform().UpdateLayout();
}

const DrawList2D& Canvases::Paint(CanvasLayer first, CanvasLayer last) {
    UpdateLayout();
    _list.Reset(_displaySize);
    for (const Canvas* canvas : _canvases) {
        if (canvas->GetLayer() >= first && canvas->GetLayer() <= last)
            PaintCanvas(_list, canvas->GetRectTransform());
    }
    return _list;
}

} // namespace Engine
