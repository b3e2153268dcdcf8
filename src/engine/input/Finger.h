#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// One touch, from the frame it lands to the frame it lifts. Positions are pixels of the `Display`.
struct Finger {
    /// Tells it from the other fingers on the screen; a later touch may have the same one.
    int id = 0;
    Vec2 startPosition;
    /// Where it was in the frame before.
    Vec2 lastPosition;
    Vec2 position;
    /// It landed in this frame.
    bool isPressed = false;
    /// It lifted in this frame, which is never the frame it landed in.
    bool isReleased = false;
    /// Released by the system, as when the game is paused, and not by the player: this is no tap.
    bool isCancelled = false;

    Vec2 GetDelta() const { return position - lastPosition; }
};

} // namespace Engine
