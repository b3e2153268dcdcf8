#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class RenderTexture;

/// Shows what a camera draws into a render texture, stretched over the rectangle.
class RawImage final : public Graphic {
public:
    Ref<RenderTexture> texture;

    /// The size at which a texture matches the display pixel for pixel.
    Vec2i GetPixelSize() const;

private:
    void DrawShape(DrawList2D& list, const Rect& rect) override;

    DESCRIBE(RawImage, (Graphic))
};

} // namespace Engine
