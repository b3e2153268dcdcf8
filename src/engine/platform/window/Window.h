#pragma once

#include "engine/base/Math.h"
#include "engine/platform/window/WindowPlacement.h"
#include "engine/render/gl/Gpu.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    std::string title;
    /// In the desktop's units, which a dense screen shows with more pixels. Zero picks a size that suits the desktop.
    Vec2i size;
    /// Absent: in the middle of the desktop.
    std::optional<Vec2i> position;
    bool isFullScreen = false;
    /// Keeps the size, the place and full screen in the preferences, and opens as the last launch left them.
    bool remembersPlacement = false;
    /// An SVG document for the desktop to show in the window's title bar and task switcher.
    std::string icon;
    /// The name of the desktop entry that launches the game, by which the desktop ties the window to it.
    std::string desktopId;
    /// Draws without a desktop, for tests and screenshots.
    bool isOffscreen = false;
    /// Whether `Present` waits for the screen's refresh.
    bool waitsForRefresh = true;
};

/// The window and its OpenGL ES 3.0 context, which is current for as long as the window exists. One at a time.
class Window {
public:
    /// Throws `StartupError` when there is no display or no driver for OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Vec2i GetPixelSize() const;
    /// The middle of the window, less the bars that keep the picture in a shape the game supports.
    PixelRect GetPictureArea() const;
    /// From a fraction of the window, counted from its top left, to pixels of the picture.
    Vec2 ToPicture(Vec2 fraction) const;

    /// As the desktop has it now, placed by the top left of its frame. While full screen or maximised, the size and
    /// place are those it fills.
    WindowPlacement GetPlacement() const;
    /// The size and place it opened with, fitted to the screen: for a window that opened full screen, those of the
    /// window it leaves full screen for.
    const WindowPlacement& GetOpeningPlacement() const { return _opening; }
    bool IsMaximized() const;
    /// Fills the screen, or goes back to the window it was.
    void ToggleFullScreen();

    /// Directs drawing at the window, and blackens the bars.
    void BeginFrame();
    void Present();

    SDL_Window* GetHandle() const { return _window.get(); }

private:
    /// Keeps the system's video support loaded.
    struct Video {
        explicit Video(const WindowOptions& options);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video _video;
    bool _isOffscreen;
    WindowPlacement _opening;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Engine
