/*
 * Draws a sprite in one of five modes and tells the layout what size it would like. Only Fit has a
 * size of its own, taken from the sprite's proportions, and the other modes measure as 0. Prepare
 * asks the atlas for a sprite ahead of its first draw.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/draw2d/DrawList2D.h"
#include "engine/render/draw2d/Renderer2D.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Image::SetSprite(const Sprite* sprite) {
    // The measured size can depend on the sprite, so the layout is redone, but only when the
    // pointer really changes.
    if (std::exchange(_sprite, sprite) != sprite)
        GetRectTransform().InvalidateLayout();
}

void Image::Prepare(const Sprite* sprite) {
    if (!sprite)
        return;
    RectTransform& rect = GetRectTransform();
    const Rect bounds = rect.GetPlacedRect();
    Vec2 size = bounds.GetSize();
    // Sliced and tiled pictures are drawn at the sprite's own scale, whatever the size of the
    // rectangle.
    if (mode == ImageMode::Fit)
        size = sprite->FitInside(bounds).GetSize();
    else if (mode == ImageMode::Sliced || mode == ImageMode::Tiled)
        size = sprite->GetSize() * spriteScale;
    sprite->Locate(System<Renderer2D>().GetAtlas(), size * rect.GetScreenTransform().GetScale(), 0);
}

float Image::MeasureWidth() {
    if (!_sprite || mode != ImageMode::Fit)
        return 0;
    const Vec2 size = _sprite->GetSize();
    const Length height = GetRectTransform().GetGivenLength(Orientation::Vertical);
    // A 200 by 100 sprite given a fixed height of 50 asks for a width of 100. Without a fixed
    // height it asks for its own width.
    return height.kind == Length::Kind::Fixed ? height.units * size.x / size.y : size.x;
}

float Image::MeasureHeight(float width) {
    return _sprite && mode == ImageMode::Fit ? width * _sprite->GetSize().y / _sprite->GetSize().x : 0;
}

void Image::DrawShape(DrawList2D& list, const Rect& rect) {
    if (!_sprite)
        return;
    list.SetBrush(WithFill(list.GetBrush()));
    switch (mode) {
    case ImageMode::Fit: return list.AddSprite(*_sprite, _sprite->FitInside(rect), color);
    case ImageMode::Cover: return DrawCovering(list, rect);
    case ImageMode::Stretch: return list.AddSprite(*_sprite, rect, color);
    case ImageMode::Sliced: return list.AddSlicedSprite(*_sprite, rect, color, spriteScale);
    case ImageMode::Tiled:
        // Taken from the clock, not added up, so images with the same speed drift in step.
        const Vec2 drift = tileSpeed * static_cast<float>(Time::GetUnscaledTime());
        return list.AddTiledSprite(*_sprite, rect, color, spriteScale, drift);
    }
}

void Image::DrawCovering(DrawList2D& list, const Rect& rect) const {
    // For a 200 by 100 sprite in a 100 by 100 square the factors are 0.5 and 1. The larger fills
    // both directions, and the clip cuts 50 units from each side.
    const Vec2 scale = rect.GetSize() / _sprite->GetSize();
    list.PushClip(rect);
    list.AddSprite(*_sprite, AlignIn(rect, _sprite->GetSize() * std::max(scale.x, scale.y), Vec2{0.5f}), color);
    list.PopClip();
}

} // namespace Engine
