#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/Gpu.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    std::string title;
    /// In the desktop's units, which a dense screen shows with more pixels. Zero picks a size that suits the desktop.
    Vec2i size;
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

    /// Directs drawing at the window, and blackens the bars.
    void BeginFrame();
    void Present();

    SDL_Window* GetHandle() const { return _window.get(); }

private:
    /// Keeps the system's video support loaded.
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video _video;
    bool _isOffscreen;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Engine
