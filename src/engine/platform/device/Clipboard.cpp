/*
 * Keeps copied text in a string of its own, and goes through SDL as well while `isShared` is set.
 */
#include "engine/platform/device/Clipboard.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <memory>

namespace Engine {

std::string Clipboard::GetText() const {
    if (!isShared)
        return _text;
    // SDL allocates this text, and `SDL_free` must release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text{SDL_GetClipboardText(), SDL_free};
    return text ? text.get() : "";
}

void Clipboard::SetText(std::string text) {
    _text = std::move(text);
    if (isShared && SDL_SetClipboardText(_text.c_str()) != 0)
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

} // namespace Engine
