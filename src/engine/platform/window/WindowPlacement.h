#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace Engine {

/// Where the window stands on the desktop and how large it is, in the desktop's units, from the top left.
struct WindowPlacement {
    Vec2i size{0};
    /// Absent: centred.
    std::optional<Vec2i> position;
    bool isFullScreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

/// A part of the desktop, from its top left.
struct DesktopArea {
    Vec2i origin{0};
    Vec2i size{0};
};

/// What is left of `wanted` once it fits on `screen`, the usable part of the screen it is meant for: a size that is
/// not positive is left to the window to choose, and so is its place, a larger one shrinks in its shape to fit, and a
/// window that would stand partly off the screen moves onto it. Each change is logged, since it means that the
/// placement came from elsewhere.
WindowPlacement FitToScreen(WindowPlacement wanted, const DesktopArea& screen);

} // namespace Engine
