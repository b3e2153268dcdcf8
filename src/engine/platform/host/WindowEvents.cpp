/*
 * Translates SDL events into calls on `Input`, `Application` and the window. `DispatchWindowEvent`
 * sorts them by type, and a helper for each kind does the rest. Mouse and touch positions both
 * pass through the window's `ToPicture` as fractions of its size, so the game gets them in one
 * coordinate system. Text arrives by two ways, SDL's text events and pasting, while `FindKey`
 * covers only keys that act rather than write.
 */
#include "engine/platform/host/WindowEvents.h"

#include "engine/input/Input.h"
#include "engine/platform/device/Clipboard.h"
#include "engine/platform/window/Window.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

#include <SDL.h>

#include <optional>

namespace Engine {
namespace {

// The mouse is measured in the units of `SDL_GetWindowSize`, so dividing by that size gives a
// fraction. The half aims at the middle of the pixel: in a window 100 wide, 0 becomes 0.005 and 99
// becomes 0.995.
Vec2 ToPicture(const Window& window, Vec2i mouse) {
    Vec2i size;
    SDL_GetWindowSize(window.GetHandle(), &size.x, &size.y);
    return window.ToPicture((Vec2{mouse} + 0.5f) / Vec2{size});
}

void DispatchMouse(const SDL_Event& event, const Window& window) {
    Input& input = System<Input>();
    // Wheel and motion must be ruled out before `event.button` is read, because the event is a
    // union and that member holds only for button events.
    if (event.type == SDL_MOUSEWHEEL)
        input.Scroll(ToPicture(window, {event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
    else if (event.type == SDL_MOUSEMOTION)
        input.Move(ToPicture(window, {event.motion.x, event.motion.y}));
    else if (event.button.button != SDL_BUTTON_LEFT)
        return;
    else if (event.type == SDL_MOUSEBUTTONDOWN)
        input.Press(ToPicture(window, {event.button.x, event.button.y}));
    else
        input.Release(ToPicture(window, {event.button.x, event.button.y}));
}

void DispatchTouch(const SDL_TouchFingerEvent& touch, const Window& window) {
    // The mask keeps the 64-bit id within an `int`, and adding 1 keeps it off the mouse's number:
    // id 0 becomes finger 1.
    const int finger = 1 + static_cast<int>(touch.fingerId & 0xffffff); // 0 is the mouse.
    // SDL gives touches as fractions of the window already, so there is no division here.
    const Vec2 position = window.ToPicture({touch.x, touch.y});
    if (touch.type == SDL_FINGERDOWN)
        System<Input>().Press(position, finger);
    else if (touch.type == SDL_FINGERMOTION)
        System<Input>().Move(position, finger);
    else
        System<Input>().Release(position, finger);
}

std::optional<Key> FindKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    default: return std::nullopt;
    }
}

bool TogglesFullScreen(const SDL_Keysym& pressed) {
    const bool isEnter = pressed.sym == SDLK_RETURN || pressed.sym == SDLK_KP_ENTER;
    return pressed.sym == SDLK_F11 || (isEnter && (pressed.mod & KMOD_ALT) != 0);
}

void DispatchKey(const SDL_KeyboardEvent& event, Window& window) {
    const SDL_Keysym& pressed = event.keysym;
    // Tested before `FindKey`, or Alt+Enter would also reach the game as Enter.
    if (TogglesFullScreen(pressed)) {
        // A held key repeats, and would flip the window back and forth; the repeats are swallowed
        // here and not passed on.
        if (event.repeat == 0)
            window.ToggleFullScreen();
    } else if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) != 0)
        System<Input>().Type(System<Clipboard>().GetText());
    else if (const std::optional<Key> key = FindKey(pressed.sym))
        System<Input>().PressKey(*key, event.repeat != 0);
}

void DispatchWindowChange(const SDL_WindowEvent& change) {
    switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        // The release may go to another window or never come, so touches in progress are ended
        // here, before the pause.
        System<Input>().CancelTouches();
        Application::Get().SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back maximised, so either event ends the pause.
    case SDL_WINDOWEVENT_MAXIMIZED: Application::Get().SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Losing focus cancels touches too, but does not pause: a window in view keeps running.
        System<Input>().CancelTouches();
        Application::Get().SetFocused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::Get().SetFocused(true); break;
    default: break;
    }
}

} // namespace

void DispatchWindowEvent(const SDL_Event& event, Window& window) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: DispatchMouse(event, window); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: DispatchTouch(event.tfinger, window); break;
    case SDL_KEYDOWN: DispatchKey(event.key, window); break;
    case SDL_TEXTINPUT: System<Input>().Type(event.text.text); break;
    case SDL_WINDOWEVENT: DispatchWindowChange(event.window); break;
    case SDL_QUIT: Application::Get().RequestQuit(); break;
    default: break;
    }
}

} // namespace Engine
