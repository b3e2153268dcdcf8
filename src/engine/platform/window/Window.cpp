#include "engine/platform/window/Window.h"

#include "engine/platform/StartupError.h"
#include "engine/platform/window/Display.h"
#include "engine/platform/window/DriverLeaks.h"
#include "engine/render/gl/RenderTarget.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr Vec2i SmallestWindow{180, 320};

/// A phone's shape, as tall as the desktop comfortably allows.
Vec2i ChooseSize() {
    SDL_Rect desktop{};
    const int height = SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? desktop.h * 9 / 10 : 960;
    return glm::max(Vec2i{9, 16} * (height / 16), SmallestWindow);
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Vec2i size = options.size == Vec2i{} ? ChooseSize() : options.size;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// With no desktop SDL falls back to a driver that shows nothing, and the game would run unseen.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

Window::Video::Video(bool isOffscreen) {
    if (isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    if (FellBackToInvisibleDriver()) {
        SDL_Quit();
        throw StartupError("there is no display to open a window on (start the game from a desktop)");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowOptions& options)
    : _video(options.isOffscreen),
      _isOffscreen(options.isOffscreen),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Also when the driver has just turned the context down, which leaves a little behind too.
    ExcuseDriverLeaks();
    if (!_context)
        throw StartupError(fmt::format("the graphics driver does not offer OpenGL ES 3.0 ({})", SDL_GetError()));
    SDL_SetWindowMinimumSize(_window.get(), SmallestWindow.x, SmallestWindow.y);
    SDL_GL_SetSwapInterval(options.waitsForRefresh ? 1 : 0);
    Gpu::OnContextCreated();
}

Window::~Window() {
    Gpu::OnContextDestroyed();
}

Vec2i Window::GetPixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

PixelRect Window::GetPictureArea() const {
    const Vec2i window = GetPixelSize();
    const Vec2i picture = Display::FitPicture(window);
    return {(window - picture) / 2, picture};
}

Vec2 Window::ToPicture(Vec2 fraction) const {
    return Vec2{fraction.x, 1 - fraction.y} * Vec2{GetPixelSize()} - Vec2{GetPictureArea().origin};
}

void Window::BeginFrame() {
    RenderTarget::BindWindow();
    Gpu::SetScissor(std::nullopt);
    Gpu::Clear(Color::Black);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
    if (_isOffscreen)
        Gpu::Finish();
}

} // namespace Engine
