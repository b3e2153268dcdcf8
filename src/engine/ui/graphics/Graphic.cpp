/*
 * Sets up the brush that the derived graphics share, then hands over to their DrawShape. A clear
 * graphic neither draws nor catches touches.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/render/draw2d/DrawList2D.h"
#include "engine/render/draw2d/Gradient2D.h"

#include <ranges>

namespace Engine {
namespace {

Gradient2D ToGradient2D(const Gradient& gradient, float angle) {
    std::array<Gradient2D::Key, Gradient2D::MaxKeys> keys;
    std::size_t count = 0;
    // Keys beyond the fixed array's size are dropped from the end.
    for (const Gradient::Key& key : gradient.GetKeys() | std::views::take(keys.size()))
        keys[count++] = {key.time, key.color};
    return {std::span{keys}.first(count), angle};
}

} // namespace

void Graphic::Draw(DrawList2D& list, const Rect& rect) {
    if (color.a <= 0)
        return;
    // Declared out here because the brush holds a pointer to it, which must last until DrawShape
    // is done.
    std::optional<Gradient2D> blend;
    Brush brush = list.GetBrush();
    // The stronger wins: 0.3 from the list and 1 here give 1.
    brush.greyscale = std::max(brush.greyscale, greyscale);
    brush.additive = additive;
    if (!gradient.IsEmpty())
        brush.gradient = &blend.emplace(ToGradient2D(gradient, gradientAngle));
    list.SetBrush(brush);
    DrawShape(list, rect);
    list.SetBrush({});
}

TouchResponse Graphic::RespondToTouch(Vec2 point, const Rect& rect) const {
    return blocksTouches && color.a > 0 && rect.Contains(point) ? TouchResponse::Catch : TouchResponse::Ignore;
}

} // namespace Engine
