/*
 * Raises the pause and focus events only when the state changes.
 */
#include "engine/runtime/Application.h"

#include "engine/runtime/Runtime.h"

namespace Engine {

Application& Application::Get() {
    return System<Application>();
}

// The new value is stored first, so listeners already see it in IsPaused.
void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused)
        OnPause.Raise(paused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        OnFocus.Raise(focused);
}

} // namespace Engine
