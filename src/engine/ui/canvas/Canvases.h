#pragma once

#include "engine/base/Event.h"
#include "engine/render/draw2d/DrawList2D.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

/// Lays out and draws every enabled canvas; `System<Canvases>()`.
class Canvases : public Object {
public:
    /// The display has another size or safe area. Raised before the canvases are laid out for it.
    Event<> OnDisplayChanged;

    /// Back to front.
    std::span<Canvas* const> GetAll() const { return _canvases; }
    /// Puts it in front of its equals.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    Canvas& GetSystemLayer();

    /// Lays out whatever has changed.
    void UpdateLayout();
    /// All that the canvases of those layers show, good until the next call.
    const DrawList2D& Paint(CanvasLayer first, CanvasLayer last);

protected:
    void OnMade() override;

private:
    void FollowDisplay();
    /// The sky shows only while nobody offers to draw a backdrop.
    void OfferBackdrop();

    std::vector<Canvas*> _canvases;
    Ref<Canvas> _systemLayer;
    Vec2i _displaySize;
    Rect _safeArea;
    DrawList2D _list;
};

} // namespace Engine
