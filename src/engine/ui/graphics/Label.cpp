/*
 * Measures, lays out and draws a text, with two caches: the size on unbroken lines, for the layout
 * pass, and the placed letters for one rectangle. Drawing, Prepare and link lookup share the
 * placed letters, so the text is laid out again only after Invalidate or when the rectangle
 * differs.
 */
#include "engine/ui/graphics/Label.h"

#include "engine/render/draw2d/DrawList2D.h"
#include "engine/render/draw2d/Renderer2D.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

/// Added to what a text measures, so that rounding in the layout never makes it wrap or shrink.
constexpr float Slack = 0.5f;

} // namespace

void Label::SetText(std::string_view text) {
    if (_text == text)
        return;
    _text = text;
    Invalidate();
}

std::string Label::GetPlainText() const {
    return _richText ? RichText::StripTags(_text) : _text;
}

void Label::SetFont(const Font* font) {
    _font = font;
    Invalidate();
}

// A change to the text or font must come through here. Clearing the rectangle is what makes the
// next LayOutIn build again.
void Label::Invalidate() {
    _unwrappedSize.reset();
    _layoutRect.reset();
    GetRectTransform().InvalidateLayout();
}

Rect Label::GetRect() const {
    return GetRectTransform().GetRect();
}

TextFormat Label::GetFormat() const {
    return {.font = _font,
            .size = _fontSize,
            .minSize = std::min(_minFontSize, _fontSize),
            .align = _align,
            .verticalAlign = _verticalAlign,
            .wrap = _wrap,
            .ellipsis = _ellipsis,
            .richText = _richText,
            .lineSpacing = _lineSpacing,
            .letterSpacing = _letterSpacing};
}

Vec2 Label::GetUnwrappedSize() {
    if (!_unwrappedSize)
        _unwrappedSize = _text.empty() ? Vec2{0} : TextLayout::Measure(_text, GetFormat()) + Slack;
    return *_unwrappedSize;
}

float Label::MeasureWidth() {
    return GetUnwrappedSize().x;
}

float Label::MeasureHeight(float width) {
    const Vec2 unwrapped = GetUnwrappedSize();
    // Compared with the bare width, without the slack. A text of 100 units reports 100.5, and if
    // rounding leaves it 100.2 it still counts as unwrapped. A width of 0 or less is treated as no
    // limit.
    if (!_wrap || width <= 0 || width > unwrapped.x - Slack)
        return unwrapped.y;
    return TextLayout::Measure(_text, GetFormat(), width).y + Slack;
}

const TextLayout& Label::LayOutIn(const Rect& rect) {
    // Stores the new rectangle and compares the old one in a single step. After Invalidate the old
    // one is empty, which equals no rectangle, so the layout is built.
    if (std::exchange(_layoutRect, rect) != rect)
        _layout.Build(_text, GetFormat(), rect);
    return _layout;
}

void Label::DrawShape(DrawList2D& list, const Rect& rect) {
    list.AddText(LayOutIn(rect), {color, outline, outlineColor, shadowOffset, shadowColor});
}

void Label::Prepare() {
    const TextLayout& layout = GetTextLayout();
    Atlas& atlas = System<Renderer2D>().GetAtlas();
    // Letters are requested at their size in pixels: a glyph of size 40 at a scale of 1.5 is
    // located at 60.
    const float pixelsPerUnit = GetRectTransform().GetScreenTransform().GetScale();
    // The outline and the shadow are drawn from letters grown by the outline, the face from bare ones.
    const bool hasCoat = outline > 0 || shadowColor.a > 0;
    for (const PlacedGlyph& glyph : layout.GetGlyphs()) {
        glyph.face->Locate(atlas, glyph.index, glyph.size * pixelsPerUnit, 0);
        if (hasCoat)
            glyph.face->Locate(atlas, glyph.index, glyph.size * pixelsPerUnit, outline);
    }
}

} // namespace Engine
