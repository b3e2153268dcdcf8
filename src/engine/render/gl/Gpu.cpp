#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace Engine::Gpu {
namespace {

std::uint32_t contextsCreated = 0;
std::uint32_t currentContext = 0;
DrawCounters counters;

/// A software rasteriser keeps every triangle that it is given, sorted into the tiles of the screen that it touches,
/// until it hands the collection to its threads: at the end of a frame, or when the target changes. A match's frame
/// held more than ten megabytes so, and the threads sat idle while it was filled. So the work is handed over every few
/// thousand triangles too, once the threads are done with the hand-over before: one collection is drawn while the next
/// is filled. Each collection that the driver makes keeps the memory of what it last held for as long as the context
/// lives, and waiting for the one before keeps them to two.
constexpr std::int64_t TrianglesPerHandOver = 2048;
/// The fence that follows the work last handed over, until the next hand-over has waited for it.
GLsync lastHandOver = nullptr;
std::int64_t trianglesSinceHandOver = 0;

void ForgetHandOver() {
    if (lastHandOver)
        glDeleteSync(lastHandOver);
    lastHandOver = nullptr;
    trianglesSinceHandOver = 0;
}

void HandOver() {
    if (lastHandOver)
        glClientWaitSync(lastHandOver, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    ForgetHandOver();
    // Making a fence hands over what came before it.
    lastHandOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void Enable(GLenum capability, bool enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace

void OnContextCreated() {
    currentContext = ++contextsCreated;
}

void OnContextDestroyed() {
    ForgetHandOver();
    currentContext = 0;
}

std::uint32_t GetContextId() {
    return currentContext;
}

bool IsSoftware() {
    static std::uint32_t askedContext = 0;
    static bool isSoftware = false;
    if (askedContext != currentContext) {
        const auto* name = currentContext ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
        const std::string_view driver = name ? name : "";
        isSoftware = driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
        askedContext = currentContext;
    }
    return isSoftware;
}

void SetState(const DrawState& state) {
    Enable(GL_BLEND, state.blend != BlendMode::Opaque);
    // Alpha always accumulates as coverage, so that a render texture ends up premultiplied.
    glBlendFuncSeparate(state.blend == BlendMode::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);

    Enable(GL_DEPTH_TEST, state.depth != DepthMode::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depth == DepthMode::TestAndWrite);

    Enable(GL_CULL_FACE, state.cull != CullMode::Off);
    glFrontFace(GL_CW);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);

    glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
}

void SetViewport(PixelRect area) {
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
}

void SetScissor(std::optional<PixelRect> area) {
    Enable(GL_SCISSOR_TEST, area.has_value());
    if (area)
        glScissor(area->origin.x, area->origin.y, std::max(area->size.x, 0), std::max(area->size.y, 0));
}

void Clear(Color color) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Finish() {
    glFinish();
}

void SettleBeforeNewTarget() {
    if (IsSoftware())
        HandOver();
}

void OnDrawn(std::int64_t triangles) {
    ++counters.draws;
    counters.triangles += triangles;
    trianglesSinceHandOver += triangles;
    if (trianglesSinceHandOver >= TrianglesPerHandOver && IsSoftware())
        HandOver();
}

void ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

std::vector<std::uint8_t> ReadPixels(PixelRect area) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(area.size.x) * area.size.y * 4);
    glReadPixels(area.origin.x, area.origin.y, area.size.x, area.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

DrawCounters& GetCounters() {
    return counters;
}

} // namespace Engine::Gpu
