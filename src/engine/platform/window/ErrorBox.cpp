#include "engine/platform/window/ErrorBox.h"

#include <SDL.h>

#include <string_view>

namespace Engine {
namespace {

/// A run that asked for no window, headless, has nobody to close a box: it would wait for ever. SDL shows its box on
/// whatever display it finds, whichever video driver was asked for.
bool IsHeadless() {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return driver && (std::string_view{driver} == "offscreen" || std::string_view{driver} == "dummy");
}

} // namespace

void ShowErrorBox(const std::string& title, const std::string& message) {
    if (IsHeadless())
        return;
    // It needs no video subsystem of its own, and fails quietly where there is no display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace Engine
