/*
 * Creates one hidden window the first time a test needs it, draws through its GL context into an
 * offscreen target, and reads the pixels back as a screenshot that can be saved as a PNG.
 */
#include "support/Offscreen.h"

#include "engine/render/gl/RenderTarget.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace Testing {
namespace {

std::optional<Engine::Window> window;

/// Closes the window after the last test, while the graphics driver is still loaded.
class WindowCloser : public testing::Environment {
    void TearDown() override { window.reset(); }
};

[[maybe_unused]] const testing::Environment* const closer = testing::AddGlobalTestEnvironment(new WindowCloser);

} // namespace

Engine::Window& GetOffscreenWindow() {
    if (!window)
        window.emplace(Engine::WindowOptions{.size = {540, 960}, .isOffscreen = true});
    return *window;
}

Engine::Screenshot DrawOffscreen(Engine::Vec2i size, const std::function<void()>& draw) {
    // Called for its effect: the GL context must be current before the target is bound.
    GetOffscreenWindow();
    Engine::RenderTarget target;
    target.Bind(size);
    // Comes before the clears because GL clears only inside the scissor, so one left by an earlier
    // draw would spare the pixels outside it.
    Engine::Gpu::SetScissor(std::nullopt);
    Engine::Gpu::Clear(Engine::Color::Black);
    Engine::Gpu::ClearDepth();
    draw();
    target.Resolve();
    return {size, Engine::Gpu::ReadPixels({{}, size})};
}

void KeepScreenshot(const Engine::Screenshot& screenshot, std::string_view name) {
    if (const char* folder = std::getenv("RINGSHOT_SCREENSHOTS"))
        screenshot.SavePng(fmt::format("{}/{}.png", folder, name));
}

} // namespace Testing
