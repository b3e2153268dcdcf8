/*
 * Opens the game's window through SDL with an OpenGL ES 3.0 context, and converts between the
 * window, its pixels and the picture inside it. The constructor's member order matters: SDL's
 * video must run before the placement can ask about screens, the placement comes before the
 * window, and the window before the context. Destruction goes the other way, so SDL shuts down
 * last. For each frame, `BeginFrame` prepares the window before drawing and `Present` shows the
 * result.
 */
#include "engine/platform/window/Window.h"

#include "engine/base/Log.h"
#include "engine/platform/StartupError.h"
#include "engine/platform/window/Display.h"
#include "engine/platform/window/DriverLeaks.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderCompiler.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstdlib>

namespace Engine {
namespace {

constexpr Vec2i SmallestWindow{180, 320};

/// A phone's shape, as tall as the desktop comfortably allows.
Vec2i ChooseSize() {
    SDL_Rect desktop{};
    // With 1040 usable units the height is 936, and 936 / 16 gives 58 whole steps, so the window
    // is 522x928. Dividing before multiplying keeps the shape at exactly 9:16. If the desktop
    // cannot be measured, 960 gives 540x960.
    const int height = SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? desktop.h * 9 / 10 : 960;
    return glm::max(Vec2i{9, 16} * (height / 16), SmallestWindow);
}

/// The usable part of the screen that holds `point`, or of the first screen.
DesktopArea FindScreen(std::optional<Vec2i> point) {
    SDL_Rect bounds{};
    // Without a point the loop does not run. A point on no usable screen, for instance one on a
    // monitor since unplugged, also ends at the first screen below.
    for (int screen = SDL_GetNumVideoDisplays() - 1; point && screen >= 0; --screen) {
        const SDL_Point inside{point->x, point->y};
        if (SDL_GetDisplayUsableBounds(screen, &bounds) == 0 && SDL_PointInRect(&inside, &bounds))
            return {{bounds.x, bounds.y}, {bounds.w, bounds.h}};
    }
    // An empty area tells `FitToScreen` that there are no limits to apply.
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return {};
    return {{bounds.x, bounds.y}, {bounds.w, bounds.h}};
}

/// The size and place that the options ask for, on the screen as it is; nothing limits a window that is not shown.
WindowPlacement ChoosePlacement(const WindowOptions& options) {
    const WindowPlacement wanted{options.size, options.position, options.isFullScreen};
    const WindowPlacement placement = options.isOffscreen ? wanted : FitToScreen(wanted, FindScreen(wanted.position));
    // A size of zero survives the fitting on purpose, and is replaced only here. `FitToScreen` has
    // by then dropped a position that came without a size, so the chosen size opens centred.
    return {placement.size == Vec2i{0} ? ChooseSize() : placement.size, placement.position, placement.isFullScreen};
}

void SetIcon(SDL_Window* window, const std::string& document) {
    if (document.empty())
        return;
    constexpr int IconSize = 256;
    // The stream reads straight from `document`, which must outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon{
        stream ? IMG_LoadSizedSVG_RW(stream, IconSize, IconSize) : nullptr, SDL_FreeSurface};
    // `IMG_LoadSizedSVG_RW` leaves the stream open, whether or not it could draw the icon.
    if (stream)
        SDL_RWclose(stream);
    if (icon)
        SDL_SetWindowIcon(window, icon.get());
    else
        Log::Warning("The window's icon cannot be drawn ({})", SDL_GetError());
}

SDL_Window* OpenWindow(const WindowOptions& options, const WindowPlacement& placement) {
    // SDL chooses the window's pixel format from these attributes, so they have to be set before
    // the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Vec2i position = placement.position.value_or(Vec2i{SDL_WINDOWPOS_CENTERED});
    const Uint32 fullScreen = placement.isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), position.x, position.y, placement.size.x, placement.size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullScreen);
    // A null window is passed on as it is: the constructor then makes no context and throws.
    if (window)
        SetIcon(window, options.icon);
    return window;
}

/// With no desktop SDL falls back to a driver that shows nothing, and the game would run unseen.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by a hint or by the environment was asked for and is no fallback. An
    // offscreen run sets the hint itself, so it passes too.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

Window::Video::Video(const WindowOptions& options) {
    // Override priority is needed to win over a driver named in the environment. Like the settings
    // below, it must be in place before video starts.
    if (options.isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL reads these from the environment, not as hints, when it starts; one that the player set stays.
    if (!options.desktopId.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", options.desktopId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.desktopId.c_str(), 0);
    }
    // In order: SDL leaves interrupt and termination signals alone, a touch does not arrive a
    // second time as a mouse event, the click that focuses the window also reaches the game, and
    // the desktop's compositor is not asked to step aside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    if (FellBackToInvisibleDriver()) {
        // A constructor that throws gets no destructor call, so SDL has to be shut down here.
        SDL_Quit();
        throw StartupError("there is no display to open a window on (start the game from a desktop)");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowOptions& options)
    : _video(options),
      _isOffscreen(options.isOffscreen),
      _opening(ChoosePlacement(options)),
      _window(OpenWindow(options, _opening), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Also when the driver has just turned the context down, which leaves a little behind too.
    ExcuseDriverLeaks();
    // Also reached when the window itself failed to open. The throw destroys the members built so
    // far but skips `~Window`, so `OnContextDestroyed` is not called for a context that was never
    // announced.
    if (!_context)
        throw StartupError(fmt::format("the graphics driver does not offer OpenGL ES 3.0 ({})", SDL_GetError()));
    SDL_SetWindowMinimumSize(_window.get(), SmallestWindow.x, SmallestWindow.y);
    // Applies to the current context, which creating one has just made current. A refusal is not
    // treated as an error.
    SDL_GL_SetSwapInterval(options.waitsForRefresh ? 1 : 0);
    Gpu::OnContextCreated();
}

Window::~Window() {
    // The context is a member and so still exists here; it is deleted after this body returns.
    Gpu::OnContextDestroyed();
}

WindowPlacement Window::GetPlacement() const {
    WindowPlacement placement;
    SDL_GetWindowSize(_window.get(), &placement.size.x, &placement.size.y);
    Vec2i position;
    SDL_GetWindowPosition(_window.get(), &position.x, &position.y);
    // That is where the picture starts, but a new window is placed by its frame: without this it would creep down by
    // a title bar at every launch.
    Vec2i frameTopLeft;
    // SDL hands out the top border before the left one, hence y before x. With a title bar of 37
    // and no side border, a picture at (100, 137) gives a place of (100, 100).
    if (SDL_GetWindowBordersSize(_window.get(), &frameTopLeft.y, &frameTopLeft.x, nullptr, nullptr) == 0)
        position -= frameTopLeft;
    placement.position = position;
    // The constant has two bits, and either of them counts as full screen.
    placement.isFullScreen = (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    return placement;
}

bool Window::IsMaximized() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MAXIMIZED) != 0;
}

void Window::ToggleFullScreen() {
    // Asked of SDL each time, so there is no flag of our own to fall out of step with the desktop.
    const bool isFullScreen = GetPlacement().isFullScreen;
    if (SDL_SetWindowFullscreen(_window.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning("The window cannot {} full screen ({})", isFullScreen ? "leave" : "go", SDL_GetError());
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
    // Flips y, since the picture counts from the bottom. In a 1000x800 window whose picture starts
    // at (200, 0), the fraction (0.5, 0.25) becomes (500, 600) and then (300, 600). A point on the
    // bars lands outside the picture, possibly below zero.
    return Vec2{fraction.x, 1 - fraction.y} * Vec2{GetPixelSize()} - Vec2{GetPictureArea().origin};
}

void Window::BeginFrame() {
    RenderTarget::BindWindow();
    // A clear obeys the scissor, so one left from the last frame would keep the bars from being
    // blackened.
    Gpu::SetScissor(std::nullopt);
    Gpu::Clear(Color::Black);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
    if (_isOffscreen)
        Gpu::Finish();
    ShaderCompiler::OnFrameDrawn();
}

} // namespace Engine
