#include "engine/platform/window/WindowPlacement.h"

#include "engine/base/Log.h"

namespace Engine {

WindowPlacement FitToScreen(WindowPlacement wanted, const DesktopArea& screen) {
    if (wanted.size != Vec2i{0} && (wanted.size.x <= 0 || wanted.size.y <= 0)) {
        Log::Warning("The window's size of {}x{} cannot be; it gets one that suits the screen", wanted.size.x,
                     wanted.size.y);
        wanted.size = Vec2i{0};
        wanted.position.reset();
    }
    if (wanted.size == Vec2i{0} && wanted.position) {
        // The size that the window will choose is not known here, so neither is whether the place would keep it on
        // the screen.
        Log::Warning("The window's place of {}, {} came without a size; it opens in the middle of the screen",
                     wanted.position->x, wanted.position->y);
        wanted.position.reset();
    }
    if (screen.size.x <= 0 || screen.size.y <= 0)
        return wanted;

    if (wanted.size.x > screen.size.x || wanted.size.y > screen.size.y) {
        // In the same shape, which the picture inside was made for. Which edge meets the screen's is a matter of
        // cross-multiplying, with no rounding.
        const std::int64_t across = std::int64_t{screen.size.x} * wanted.size.y;
        const std::int64_t down = std::int64_t{screen.size.y} * wanted.size.x;
        const Vec2i fitted = across < down ? Vec2i{screen.size.x, static_cast<int>(across / wanted.size.x)}
                                           : Vec2i{static_cast<int>(down / wanted.size.y), screen.size.y};
        Log::Warning("The window's size of {}x{} is larger than the screen's {}x{}; it shrinks to {}x{}", wanted.size.x,
                     wanted.size.y, screen.size.x, screen.size.y, fitted.x, fitted.y);
        wanted.size = fitted;
    }
    if (wanted.position) {
        const Vec2i highest = screen.origin + screen.size - wanted.size;
        if (const Vec2i onScreen = glm::clamp(*wanted.position, screen.origin, highest); onScreen != *wanted.position) {
            Log::Warning("The window at {}, {} would stand off the screen; it moves to {}, {}", wanted.position->x,
                         wanted.position->y, onScreen.x, onScreen.y);
            wanted.position = onScreen;
        }
    }
    return wanted;
}

} // namespace Engine
