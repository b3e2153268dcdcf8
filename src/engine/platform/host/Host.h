#pragma once

#include "engine/platform/window/Screenshot.h"
#include "engine/platform/window/Window.h"

#include <memory>

namespace Engine {

class DebugWindow;

/// Shows the current `Runtime` in a window and brings it the player's input. The runtime works just as well without.
class Host {
public:
    /// Throws `StartupError`.
    explicit Host(const WindowOptions& options);
    ~Host();

    /// Lets the game see and use the machine it is on: its description, its speakers, its clipboard and its browser.
    void ConnectToDesktop();
    void EnableDebugConsole();

    /// Runs frames until the window is closed, a signal arrives or the game asks to quit; none while it is paused.
    void Run();

    // The pieces of `Run`, for a caller that steps the runtime itself.
    void PumpEvents();
    void DrawFrame();

    /// The picture as it is now, without the debug console.
    Screenshot Capture();

private:
    void FitDisplayToWindow();
    /// Keeps the window's placement, when it has changed, for the next launch to open as this one leaves it.
    void KeepPlacement();

    bool _remembersPlacement;
    Window _window;
    /// While full screen or maximised this keeps the size and place of the window it was before.
    WindowPlacement _keptPlacement;
    std::unique_ptr<DebugWindow> _debugWindow;
};

} // namespace Engine
