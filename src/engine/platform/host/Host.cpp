#include "engine/platform/host/Host.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/debug/DebugWindow.h"
#include "engine/input/Input.h"
#include "engine/platform/device/Clipboard.h"
#include "engine/platform/device/DeviceInfo.h"
#include "engine/platform/device/UrlOpener.h"
#include "engine/platform/host/FramePacer.h"
#include "engine/platform/host/PlacementMemory.h"
#include "engine/platform/host/QuitSignals.h"
#include "engine/platform/host/WindowEvents.h"
#include "engine/platform/window/Display.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {
namespace {

/// Large blocks (pictures being rasterised, textures of a software renderer, meshes being built) are mapped on their
/// own, so that freeing one gives its memory back at once. Left to itself the allocator soon serves them from its heap,
/// where a block freed under a live one stays resident.
void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    constexpr int LargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

/// A size on the command line wins over the one that the last launch kept.
WindowOptions RecallPlacement(WindowOptions options) {
    const std::optional<WindowPlacement> kept = options.remembersPlacement ? PlacementMemory::Recall() : std::nullopt;
    if (!kept)
        return options;
    if (options.size == Vec2i{0}) {
        options.size = kept->size;
        options.position = kept->position;
    }
    options.isFullScreen = kept->isFullScreen;
    return options;
}

} // namespace

Host::Host(const WindowOptions& options)
    : _remembersPlacement(options.remembersPlacement),
      _window(RecallPlacement(options)),
      _keptPlacement(_window.GetPlacement()) {
    if (_keptPlacement.isFullScreen) {
        // The window's own choice, which fits the screen: a kept size too large for it would otherwise be kept again,
        // and shrunk again at every launch.
        _keptPlacement.size = _window.GetOpeningPlacement().size;
        _keptPlacement.position = _window.GetOpeningPlacement().position;
        if (_remembersPlacement)
            PlacementMemory::Keep(_keptPlacement);
    }
    ReturnLargeBlocksWhenFreed();
    FitDisplayToWindow();
}

Host::~Host() {
    System<Clipboard>().isShared = false;
}

void Host::ConnectToDesktop() {
    Audio::Get().OpenSpeakers();
    System<DeviceInfo>().Detect();
    System<Clipboard>().isShared = true;
    System<UrlOpener>().launchesPrograms = true;
}

void Host::EnableDebugConsole() {
    _debugWindow = std::make_unique<DebugWindow>(_window);
}

void Host::Run() {
    constexpr int ChecksASecondWhilePaused = 10;
    const Application& application = Application::Get();
    System<Input>().OnFingerUp.Subscribe(Owner::Process(), [](const Finger& finger) {
        Log::Info("A touch ended at {}, {}", static_cast<int>(finger.position.x), static_cast<int>(finger.position.y));
    });
    FramePacer pacer;
    for (PumpEvents(); !application.IsQuitRequested(); PumpEvents()) {
        if (!application.IsPaused()) {
            Runtime::Get().Step();
            DrawFrame();
        }
        pacer.Wait(application.IsPaused() ? ChecksASecondWhilePaused : application.TargetFrameRate);
    }
}

void Host::PumpEvents() {
    // Asking the desktop where the window is takes a round trip to it, so only once it says that something changed.
    bool hasWindowChanged = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        hasWindowChanged |= event.type == SDL_WINDOWEVENT;
        if (!_debugWindow || !_debugWindow->Handle(event))
            DispatchWindowEvent(event, _window);
    }
    if (QuitSignals::HasArrived())
        Application::Get().RequestQuit();
    if (_remembersPlacement && hasWindowChanged)
        KeepPlacement();
    if (!Application::Get().IsPaused())
        FitDisplayToWindow();
}

void Host::DrawFrame() {
    _window.BeginFrame();
    RunGuarded([this] { System<Renderer>().DrawFrame(_window.GetPictureArea()); });
    if (_debugWindow)
        _debugWindow->Draw();
    _window.Present();
}

Screenshot Host::Capture() {
    return System<Renderer>().Capture(System<Display>().GetSize());
}

void Host::KeepPlacement() {
    WindowPlacement now = _window.GetPlacement();
    if (now.isFullScreen || _window.IsMaximized()) {
        now.size = _keptPlacement.size;
        now.position = _keptPlacement.position;
    }
    if (now != _keptPlacement) {
        _keptPlacement = now;
        PlacementMemory::Keep(now);
    }
}

void Host::FitDisplayToWindow() {
    System<Display>().SetSize(_window.GetPictureArea().size);
}

} // namespace Engine
