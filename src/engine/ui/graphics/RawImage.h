#pragma once

#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/RenderTexture.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// Shows what a camera draws into a render texture, stretched over the rectangle.
class RawImage final : public Graphic {
public:
    /// Someone else's texture. Leave it alone when the template names a `camera`.
    Ref<RenderTexture> texture;

    /// The size at which a texture matches the display pixel for pixel.
    Vec2i GetPixelSize() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void DrawShape(DrawList2D& list, const Rect& rect) override;

    /// Draws into a texture of this image's own, and only while the image is shown.
    OptionalRef<Camera> _camera;
    Owned<RenderTexture> _ownTexture;

    DESCRIBE(RawImage, (Graphic), _camera)
};

} // namespace Engine
