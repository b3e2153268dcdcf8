#pragma once

#include <string>

namespace Engine {

/// Shows `message` in a window of the desktop's own, with an OK button, and returns once the player has closed it: for
/// a game started from a desktop's menu, where nobody reads standard error. Without a desktop, or in a run asked to
/// show no window (SDL_VIDEODRIVER offscreen or dummy), it shows nothing.
void ShowErrorBox(const std::string& title, const std::string& message);

} // namespace Engine
