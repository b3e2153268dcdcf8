#include "engine/platform/window/ErrorBox.h"

#include <SDL.h>

namespace Engine {

void ShowErrorBox(const std::string& title, const std::string& message) {
    // It needs no video subsystem of its own, and fails quietly where there is no display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace Engine
