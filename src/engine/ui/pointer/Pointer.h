#pragma once

#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

struct Finger;

/// Follows one finger from landing to lifting, and tells the handlers that it meets.
class Pointer {
public:
    void Press(const Finger& finger);
    void Move(const Finger& finger);
    void Release(bool isCancelled);

    /// What it landed on.
    const Ref<Node>& GetHit() const { return _hit; }

private:
    void Hover(const Ref<Node>& hit);
    void BeginDrag();
    void EndPress(bool isCancelled);

    PointerEvent _event;
    Ref<Node> _hit;
    Ref<Node> _pressed;
    Ref<Node> _hovered;
    Ref<IDragHandler> _dragged;
};

/// Offers the wheel to the drag handlers under that pixel, innermost first.
void SendWheel(Vec2 pixel, float notches);

/// The node whose handlers a press on `hit` goes to, if any.
Ref<Node> FindPressTarget(const Ref<Node>& hit);

} // namespace Engine
