#pragma once

#include "engine/render/cameras/RenderTexture.h"
#include "engine/render/cameras/View.h"
#include "engine/scene/Node.h"

namespace Engine {

/// What a camera does while it has no target texture: fill the screen, draw over what does, or wait for a texture.
enum class CameraRole { Main, Overlay, Preview };
DESCRIBE_ENUM(CameraRole, Main, Overlay, Preview)

/// Shows the world from its node, looking along +z.
class Camera : public Component, public Lens {
public:
    CameraRole role = CameraRole::Main;
    /// Of several main cameras the highest draws, and of equals the one enabled last.
    int priority = 0;
    LayerMask layers;
    /// Without it, a texture stays see-through where there is nothing.
    bool showsSky = true;
    Ref<RenderTexture> targetTexture;

    /// The camera that fills the screen; absent when there is none.
    static Ref<Camera> GetMain();

    /// In its texture's pixels, or else the display's.
    View GetView() const { return GetView(GetPixelSize()); }
    View GetView(Vec2i pixels) const;
    Vec2i GetPixelSize() const;
    /// The pixel, from the bottom left, and as z the distance in front of the camera: negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const { return GetView().WorldToScreen(point); }
    ViewRay ScreenPointToRay(Vec2 pixel) const { return GetView().ScreenToRay(pixel); }

    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(Camera, (Component, Lens), role, priority, layers, showsSky)
};

} // namespace Engine
