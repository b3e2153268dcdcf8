#pragma once

union SDL_Event;

namespace Engine {

class Window;

/// Passes an event of the desktop on to `Input` or `Application`, in the terms of a phone: the mouse is a finger,
/// minimising is pausing, and Esc is the back button. F11 and Alt+Enter take the window to full screen and back.
void DispatchWindowEvent(const SDL_Event& event, Window& window);

} // namespace Engine
