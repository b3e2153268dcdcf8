#pragma once

#include "engine/platform/window/Screenshot.h"
#include "engine/platform/window/Window.h"

#include <functional>
#include <string_view>

namespace Testing {

/// The test program's one hidden window. Its GL context is current from the first call until the program ends.
Engine::Window& GetOffscreenWindow();

/// What `draw` paints into a black render target of that size.
Engine::Screenshot DrawOffscreen(Engine::Vec2i size, const std::function<void()>& draw);

/// Writes `<name>.png` into the folder that RINGSHOT_SCREENSHOTS names, for a person to look at; nothing without it.
void KeepScreenshot(const Engine::Screenshot& screenshot, std::string_view name);

} // namespace Testing
