#pragma once

union SDL_Event;

namespace Engine {

class Window;

/// Passes an event of the desktop on to `Input` or `Application`, in the terms of a phone: the mouse is a finger and
/// minimising is pausing.
void DispatchWindowEvent(const SDL_Event& event, const Window& window);

} // namespace Engine
