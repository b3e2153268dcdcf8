#pragma once

#include "engine/base/Event.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextStyle.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Measurable.h"

namespace Engine {

DESCRIBE_ENUM(TextAlign, Left, Center, Right)
DESCRIBE_ENUM(TextVerticalAlign, Top, Middle, Bottom)

/// A text, with the tags of RichText.h. Short of room, it wraps and then shrinks as far as `minFontSize`.
class Label final : public Graphic, public Measurable {
public:
    /// These lengths are fractions of the font size.
    float outline = 0;
    Color outlineColor = Color::Black;
    Vec2 shadowOffset;
    Color shadowColor = Color::Clear;

    const std::string& GetText() const { return _text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view text);
    /// As it is read, without tags.
    std::string GetPlainText() const;

    float GetFontSize() const { return _fontSize; }
    void SetFont(const Font* font);

    /// Where the letters and links are, in the node's own space.
    const TextLayout& GetTextLayout() { return LayOutIn(GetRect()); }
    /// Lays the text out and puts its letters, with their outline, into the atlas at the size they are seen at, without
    /// drawing them: a label that is clear or switched off now shows later without rasterising in that frame.
    void Prepare();

    float MeasureWidth() override;
    float MeasureHeight(float width) override;

private:
    void DrawShape(DrawList2D& list, const Rect& rect) override;
    Rect GetRect() const;
    TextFormat GetFormat() const;
    Vec2 GetUnwrappedSize();
    const TextLayout& LayOutIn(const Rect& rect);
    void Invalidate();

    std::string _text;
    const Font* _font = nullptr;
    float _fontSize = 40;
    float _minFontSize = 0;
    TextAlign _align = TextAlign::Center;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
    bool _wrap = true;
    bool _ellipsis = false;
    bool _richText = true;
    float _lineSpacing = 1;
    float _letterSpacing = 0;

    std::optional<Vec2> _unwrappedSize;
    TextLayout _layout;
    std::optional<Rect> _layoutRect;

    DESCRIBE(Label, (Graphic), _text, _font, _fontSize, _minFontSize, _align, _verticalAlign, _wrap, _ellipsis,
             _richText, _lineSpacing, _letterSpacing, outline, outlineColor, shadowOffset, shadowColor)
};

} // namespace Engine
