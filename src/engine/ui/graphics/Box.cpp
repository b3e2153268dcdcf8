#include "engine/ui/graphics/Box.h"

#include "engine/render/draw2d/DrawList2D.h"

namespace Engine {
namespace {

/// Darker and more saturated, as the shaded side of a toy is; mere darkening would look muddy.
Color Deepen(Color color) {
    return Math::Lerp(color, color * color, 0.6f) * Color{0.78f, 0.76f, 0.84f, 1};
}

} // namespace

BoxStyle Box::GetStyle() const {
    const Color face = color.WithAlpha(1);
    return {.radius = radius,
            .top = Math::Lerp(face, shading >= 0 ? Color::White : Color::Black, std::abs(shading)),
            .bottom = face,
            .border = border,
            .borderColor = borderColor,
            .lip = lip,
            .lipColor = Deepen(face),
            .gloss = gloss,
            .shadowColor = shadowColor,
            .shadowOffset = shadowOffset,
            .shadowBlur = shadowBlur};
}

void Box::DrawShape(DrawList2D& list, const Rect& rect) {
    if (rect.GetSize().x <= 0 || rect.GetSize().y <= 0)
        return;
    Brush brush = WithFill(list.GetBrush());
    brush.tint.a *= color.a;
    list.SetBrush(brush);
    // A smoothed edge would let a line of what is behind show round a backdrop.
    if (radius == 0 && border == 0 && lip == 0 && shading == 0 && gloss == 0 && shadowColor.a == 0)
        list.AddRect(rect, color.WithAlpha(1));
    else
        list.AddBox(rect, GetStyle());
}

} // namespace Engine
