#pragma once

#include "engine/debug/DebugPage.h"

#include <functional>

union SDL_Event;

namespace Engine {

class Window;

/// Shows the `DebugConsole` over the game. F1 opens and closes it.
class DebugWindow {
public:
    explicit DebugWindow(const Window& window);
    ~DebugWindow();
    DebugWindow(const DebugWindow&) = delete;
    DebugWindow& operator=(const DebugWindow&) = delete;

    /// Returns whether the event was meant for the console, and so not for the game.
    bool Handle(const SDL_Event& event);
    /// Draws into the window, and then does what the tester has asked for.
    void Draw();

private:
    void ShowPages();
    void ShowOption(const DebugOption& option);
    void ShowField(const DebugOption& option, std::string text);
    void ShowChoices(const DebugOption& option, const std::string& current);
    void Request(const DebugOption& option, std::string value);

    /// What stands in the field being edited. It counts once the tester leaves the field.
    std::string _typedText;
    /// Held back until every page is drawn, because an option may end the owner of any of them.
    std::function<void()> _request;
};

} // namespace Engine
