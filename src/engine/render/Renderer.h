#pragma once

// How a frame is drawn.
//
// The cameras that have a render texture go first, then the main camera and any overlay cameras, and last whoever has
// subscribed to `OnDrawOverlay`: the screens. For each camera, every `Drawable` on its layers submits what it shows
// to a `DrawQueue`, which sorts and batches it.
//
// Nothing here runs unless a picture is asked for, and nothing that runs here changes the game.

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/platform/window/Screenshot.h"
#include "engine/render/gl/RenderTarget.h"

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class DrawQueue;
class RenderTexture;

/// The picture is bound, with a viewport over all of it.
struct OverlayPass {
    Vec2i size;
};

/// Draws the game; `System<Renderer>()`. Both ways of drawing need a graphics context.
class Renderer : public Object {
public:
    Event<const OverlayPass&> OnDrawOverlay;
    /// While it has subscribers, what they draw stands behind the world in place of the sky.
    Event<> OnDrawBackdrop;

    Renderer();
    ~Renderer() override;

    /// Into that part of the window.
    void DrawFrame(PixelRect picture);
    /// Into memory, with edges as smooth as a graphics card makes them at the present quality.
    Screenshot Capture(Vec2i size);

private:
    void DrawTextures(int samples);
    void DrawWorld(Vec2i size);
    void DrawCamera(const Camera& camera, Vec2i size);
    void DrawOverlays(PixelRect picture);
    /// Drawn into this frame: it keeps its memory until a frame passes without its being drawn or shown.
    void Hold(RenderTexture& texture);
    void ReleaseUnusedTextures();

    std::unique_ptr<DrawQueue> _queue;
    /// For when the world has other samples or another size than the picture.
    RenderTarget _world;
    /// The render textures that hold memory, drawn into since they last gave it back.
    std::vector<Ref<RenderTexture>> _heldTextures;
};

} // namespace Engine
