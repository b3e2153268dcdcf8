#include "engine/ui/graphics/RawImage.h"

#include "engine/render/cameras/RenderTexture.h"
#include "engine/render/draw2d/DrawList2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

Vec2i RawImage::GetPixelSize() const {
    return glm::max(Vec2i{glm::round(GetRectTransform().GetSize() * Canvas::GetScaleFactor())}, Vec2i{1});
}

void RawImage::DrawShape(DrawList2D& list, const Rect& rect) {
    if (const Texture* drawn = texture ? texture->GetTexture() : nullptr)
        list.AddTexture(drawn->GetName(), rect, color);
}

} // namespace Engine
