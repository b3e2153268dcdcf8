/*
 * Draws a picture of the game, either into the window or into memory for a screenshot. Both ways
 * run the same steps: cameras with a texture, then the world, then the overlays, and last the
 * release of textures that went undrawn. The world may be drawn at a lower resolution than the
 * picture and scaled up, while overlays get the full size. All cameras share one `DrawQueue`, so
 * each is begun, filled and drawn before the next.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Drawable.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/models/MeshCache.h"
#include "engine/render/passes/DrawQueue.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

/// Scrolling patterns start over after this long, before a float grows too coarse for them.
constexpr double PatternPeriod = 3600;

Vec2i GetWorldSize(Vec2i picture) {
    const int tallest = System<Quality>().GetSettings().tallestPicture;
    // With a limit of 1920, a 1440x2560 picture gets a world of 1080x1920. A picture within the
    // limit is never enlarged.
    return picture.y <= tallest ? picture : Vec2i(picture.x * tallest / picture.y, tallest);
}

} // namespace

Renderer::Renderer() : _queue(std::make_unique<DrawQueue>()) {}

// Defined here, where `DrawQueue` is a complete type, as its `unique_ptr` needs in order to delete
// it.
Renderer::~Renderer() = default;

void Renderer::DrawFrame(PixelRect picture) {
    System<MeshCache>().Trim();
    const int samples = System<Quality>().GetSamples(Gpu::IsSoftware());
    DrawTextures(samples);

    const Vec2i worldSize = GetWorldSize(picture.size);
    // Without smoothing or scaling, the detour through `_world` would only cost a copy, so the
    // world goes straight to the window.
    if (Camera::GetMain() && (samples > 1 || worldSize != picture.size)) {
        _world.Bind(worldSize, samples);
        DrawWorld(worldSize);
        _world.CopyToWindow(picture);
    } else {
        RenderTarget::BindWindow();
        Gpu::SetViewport(picture);
        // A viewport does not confine a clear, but a scissor does: this keeps `DrawWorld` from
        // clearing the bars.
        Gpu::SetScissor(picture);
        DrawWorld(picture.size);
    }
    DrawOverlays(picture);
    ReleaseUnusedTextures();
}

Screenshot Renderer::Capture(Vec2i size) {
    const int samples = System<Quality>().GetSamples(false);
    DrawTextures(samples);

    // Targets of its own leave `_world` at the size and samples that the window uses.
    RenderTarget world;
    world.Bind(GetWorldSize(size), samples);
    DrawWorld(world.GetSize());

    RenderTarget picture;
    picture.Bind(size);
    world.CopyTo(picture);
    DrawOverlays({{0, 0}, size});

    // Read while `picture` is still bound, hence before `BindWindow`.
    Screenshot screenshot(size, Gpu::ReadPixels({{0, 0}, size}));
    RenderTarget::BindWindow();
    ReleaseUnusedTextures();
    return screenshot;
}

void Renderer::DrawTextures(int samples) {
    Gpu::SetScissor(std::nullopt);
    bool hasDrawn = false;
    for (const Camera* camera : Roster<Camera>::GetAll()) {
        if (RenderTexture* texture = camera->targetTexture.Get()) {
            Hold(*texture);
            texture->_target.Bind(texture->size, samples);
            // Done for each camera, so of two that share a texture only the later one's drawing
            // remains.
            Gpu::Clear(Color::Clear);
            DrawCamera(*camera, texture->size);
            texture->_target.Resolve();
            hasDrawn = true;
        }
    }
    // The world goes back to the window, which is as much another target as binding one; the matchmaking preview
    // otherwise raised the peak of the match that follows by some 6 MB.
    if (hasDrawn)
        Gpu::SettleBeforeNewTarget();
}

void Renderer::Hold(RenderTexture& texture) {
    texture._wasUsed = true;
    // A texture is listed once, however many cameras draw into it.
    if (std::ranges::find(_heldTextures, &texture, &Ref<RenderTexture>::Get) == _heldTextures.end())
        _heldTextures.emplace_back(&texture);
}

void Renderer::ReleaseUnusedTextures() {
    std::erase_if(_heldTextures, [](const Ref<RenderTexture>& held) {
        RenderTexture* texture = held.Get();
        if (!texture)
            return true;
        // Reads the mark and clears it for the next round. A texture drawn in frame 1 is kept
        // then, and released at the end of frame 2 if nothing has marked it again.
        if (std::exchange(texture->_wasUsed, false))
            return false;
        texture->Release();
        return true;
    });
}

void Renderer::DrawWorld(Vec2i size) {
    const Ref<Camera> main = Camera::GetMain();
    // The clear is skipped only when the main camera's sky will be drawn.
    if (!main || !main->showsSky || OnDrawBackdrop.HasSubscribers())
        Gpu::Clear(Color::Black);
    OnDrawBackdrop.Raise();
    if (main)
        DrawCamera(*main, size);
    for (const Camera* camera : Roster<Camera>::GetAll()) {
        if (camera->role == CameraRole::Overlay && !camera->targetTexture)
            DrawCamera(*camera, size);
    }
}

void Renderer::DrawCamera(const Camera& camera, Vec2i size) {
    const View view = camera.GetView(size);
    _queue->Begin(view, Environment::GetLighting(camera.layers));
    for (const Drawable* drawable : Roster<Drawable>::GetAll()) {
        if (camera.layers.Contains(drawable->GetNode().layer))
            RunGuarded([&] { drawable->Submit(*_queue); });
    }

    // Only depth is cleared: an overlay camera thus draws over the main picture whatever the
    // distances, and the backdrop's colours survive.
    Gpu::ClearDepth();
    // The backdrop is drawn for the screen alone, so a camera with a texture keeps its sky.
    const bool hasBackdrop = !camera.targetTexture && OnDrawBackdrop.HasSubscribers();
    // The remainder is taken in double precision before narrowing: 3725 seconds become 125.
    _queue->Draw(camera.showsSky && camera.role != CameraRole::Overlay && !hasBackdrop,
                 static_cast<float>(std::fmod(Time::GetTime(), PatternPeriod)));
}

void Renderer::DrawOverlays(PixelRect picture) {
    // Undoes the scissor that drawing the world straight to the window leaves set.
    Gpu::SetScissor(std::nullopt);
    Gpu::SetViewport(picture);
    Gpu::SetState({BlendMode::Premultiplied});
    OnDrawOverlay.Raise({picture.size});
}

} // namespace Engine
