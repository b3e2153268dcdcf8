#pragma once

#include "engine/base/Event.h"

#include <filesystem>
#include <string>

namespace Engine {

/// The program as the system around it sees it. The host reports what happens; the game listens.
class Application : public Object {
public:
    /// True on going to the background, false on coming back.
    Event<bool> OnPause;
    Event<bool> OnFocus;
    /// The last chance to write anything down. The scenes are still there.
    Event<> OnQuit;
    Event<const std::string&> OnLinkOpened;

    /// Where the player's files live.
    std::filesystem::path DataFolder;
    std::string Version = "0.0.0";
    /// Tells one build of a version from another; empty when the host does not know it.
    std::string BuildId;
    /// The link that the program was started with, if any.
    std::string LaunchLink;
    /// Frames a second that the host aims for.
    int TargetFrameRate = 60;

    static Application& Get();

    bool IsPaused() const { return _paused; }
    bool HasFocus() const { return _focused; }
    bool IsQuitRequested() const { return _quitRequested; }

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Asks the host to end the run after this frame. The host then raises `OnQuit`.
    void RequestQuit() { _quitRequested = true; }

private:
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
};

} // namespace Engine
