#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// What decides where the letters of a text go. Lengths are in the units of the text's box.
struct TextFormat {
    /// The font "body" when absent.
    const Font* font = nullptr;
    float size = 40;
    /// When above zero, a text too big for its box shrinks, down to this size.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// What still does not fit is cut and ends in an ellipsis; otherwise it overflows the box.
    bool ellipsis = false;
    /// Off for text that the player typed, whose angle brackets are only letters.
    bool richText = true;
    /// A factor on the font's line height.
    float lineSpacing = 1;
    /// Added after each letter, as a fraction of the size.
    float letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

/// How laid-out text is coloured; changing it needs no new layout. Lengths are fractions of the font size, so that one
/// paint suits every size.
struct TextPaint {
    /// A `<color>` tag replaces it, but its alpha fades everything: tags, inline sprites, outline and shadow.
    Color color;
    /// How far the outline reaches beyond the letters; about 0.08 suits headings.
    float outline = 0;
    Color outlineColor = Color::Black;
    /// A copy of the outlined letters behind them, such as (0, -0.07).
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Clear;

    bool operator==(const TextPaint&) const = default;
};

} // namespace Engine
