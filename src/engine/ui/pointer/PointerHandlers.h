#pragma once

// A touch lands on the topmost rectangle that catches it: a box, or any rectangle with one of these handlers. From
// there it goes up to the nearest node with an enabled handler. Positions are pixels.

#include "engine/scene/Node.h"

namespace Engine {

/// One finger on the screen, as the handlers see it.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the frame before.
    Vec2 delta;
    /// It has gone too far from where it landed to be a mere tap.
    bool isDragging = false;
    /// The press ended because a drag handler or the system took the finger, and no click follows.
    bool isCancelled = false;
};

/// For components that react to presses. Every down is followed by an up, even if the node is switched off meanwhile.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger that pressed here has moved, wherever it is now.
    virtual void OnPointerMove(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, if the finger is still over this node.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Any finger comes to be over this node, or ceases to.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// For components that react to drags that start on them or on anything inside them.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// A finger has landed, before any press is handled. Returning true spends the touch: it presses nothing.
    virtual bool InterceptPress(const PointerEvent&) { return false; }
    /// Declining hands the drag to the next handler further up, if there is one that wants it.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// The mouse wheel, positive away from the player. Returning false hands it further up.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

inline bool IsTouchHandler(const Component& component) {
    return dynamic_cast<const IPointerHandler*>(&component) || dynamic_cast<const IDragHandler*>(&component);
}

} // namespace Engine
