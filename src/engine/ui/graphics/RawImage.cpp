/*
 * Keeps a camera's render texture alive while the image is enabled, matches it in `LateUpdate` to
 * the pixels the image covers, and draws whatever `texture` currently holds.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/render/draw2d/DrawList2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

Vec2i RawImage::GetPixelSize() const {
    // Never below one pixel either way, so a rectangle collapsed to nothing still gives a size of
    // 1 by 1.
    return glm::max(Vec2i{glm::round(GetRectTransform().GetSize() * Canvas::GetScaleFactor())}, Vec2i{1});
}

void RawImage::OnEnable() {
    Graphic::OnEnable();
    if (!_camera)
        return;
    _ownTexture = Make<RenderTexture>();
    texture = _camera->targetTexture = _ownTexture;
}

void RawImage::OnDisable() {
    Graphic::OnDisable();
    _ownTexture = nullptr;
}

void RawImage::LateUpdate() {
    if (_ownTexture)
        _ownTexture->size = GetPixelSize();
}

void RawImage::DrawShape(DrawList2D& list, const Rect& rect) {
    if (!texture)
        return;
    texture->MarkShown();
    if (const Texture* drawn = texture->GetTexture())
        list.AddTexture(drawn->GetName(), rect, color);
}

} // namespace Engine
