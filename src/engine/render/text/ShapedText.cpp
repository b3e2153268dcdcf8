/*
 * Turns a text into a flat row of measured items and cuts that row into lines. Reset splits the
 * text into styled runs, divides each run into stretches of one face, shapes them and appends the
 * items. Break then only reads those items, so it can run many times at different widths after one
 * Reset. Lines view the items, items point at the runs and runs view the caller's text, so a
 * paragraph holds good only until the next Reset and while that text lives.
 */
#include "engine/render/text/ShapedText.h"

#include "engine/assets/Assets.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/FontFace.h"

#include <unicode/utf8.h>

namespace Engine {
namespace {

using Kind = ShapedText::Item::Kind;

/// So that a text still fits the very width that it was measured to need.
constexpr float Tolerance = 1e-3f;

/// Moves past one letter. A malformed one reads as the replacement character.
char32_t TakeLetter(std::string_view text, std::size_t& position) {
    UChar32 letter = 0;
    // The macro moves `position` on by at least one byte, so the loop in AddLetters ends on
    // malformed text too.
    U8_NEXT_OR_FFFD(text.data(), position, text.size(), letter);
    return static_cast<char32_t>(letter);
}

bool IsBlank(const ShapedText::Item& item) {
    return item.kind == Kind::Space || item.kind == Kind::LineFeed;
}

} // namespace

void ShapedText::Reset(std::string_view text, const TextFormat& format) {
    _font = format.font ? format.font : &Assets::Get<Font>("body");
    _format = format;
    // The items point at the runs, so the runs are all in place before the first item.
    if (format.richText) {
        RichText::Parse(text, format.size, _runs);
    } else {
        // Plain text becomes a single run in the default style, starting at byte 0.
        _runs.clear();
        _runs.push_back({.text = text});
    }
    _items.clear();
    _items.reserve(text.size());
    for (const TextRun& run : _runs) {
        if (run.sprite)
            AddSprite(run);
        else
            AddLetters(run);
    }
}

float ShapedText::GetCapHeight() const {
    return _font->GetMainFace().GetCapHeight();
}

void ShapedText::AddSprite(const TextRun& run) {
    const Vec2 size = run.sprite->GetSize();
    // The width follows the picture's shape: one of 64 by 32 advances 1.08 * 2 + 0.14 = 2.3 font
    // sizes at scale 1.
    const float advance = (SpriteHeight * size.x / size.y + 2 * SpriteMargin) * run.style.scale;
    _items.push_back({Kind::Sprite, &run, run.byteOffset, advance});
}

void ShapedText::AddLetters(const TextRun& run) {
    const Font& font = run.style.bold && _font->bold ? *_font->bold : *_font;
    const FontFace* face = &font.GetMainFace();
    std::size_t stretchStart = 0;
    for (std::size_t position = 0; position < run.text.size();) {
        const std::size_t letterStart = position;
        const FontFace* needed = font.FindFace(TakeLetter(run.text, position));
        // A letter for which no face is found stays in the current stretch and is shaped with its
        // neighbours.
        if (needed && needed != face) {
            AddStretch(run, stretchStart, letterStart, *face);
            stretchStart = letterStart;
            face = needed;
        }
    }
    AddStretch(run, stretchStart, run.text.size(), *face);
}

void ShapedText::AddStretch(const TextRun& run, std::size_t from, std::size_t to, const FontFace& face) {
    constexpr float TabWidth = 1;
    const float scale = run.style.scale;
    face.Shape(run.text.substr(from, to - from), _glyphs);
    for (const FontFace::ShapedGlyph& glyph : _glyphs) {
        // Glyph offsets count from the start of the stretch: with `from` 2 and a glyph offset of
        // 1, the letter is byte 3 of the run.
        const std::size_t at = from + glyph.byteOffset;
        Item item{.run = &run, .byteOffset = run.byteOffset + at};
        const char letter = run.text[at];
        // Dropped without an item, so "\r\n" leaves just the line feed.
        if (letter == '\r')
            continue;
        if (letter == '\n') {
            item.kind = Kind::LineFeed;
        } else {
            item.kind = letter == ' ' || letter == '\t' ? Kind::Space : Kind::Letter;
            item.advance = ((letter == '\t' ? TabWidth : glyph.advance) + _format.letterSpacing) * scale;
            item.face = &face;
            item.glyph = glyph.index;
            item.offset = glyph.offset * scale;
            // A hyphen may end a line, but a minus sign stays with its number.
            const bool followsLetter = !_items.empty() && _items.back().kind == Kind::Letter;
            item.allowsBreakAfter = item.kind == Kind::Space || (letter == '-' && followsLetter);
        }
        _items.push_back(item);
    }
}

ShapedText::Paragraph ShapedText::Break(float maxWidth) const {
    Paragraph paragraph;
    Break(maxWidth, paragraph);
    return paragraph;
}

// Greedy: items are added until one that is not blank passes the limit, and the line then ends
// after the last allowed break. With letters of 0.5, a space of 0.25 and a limit of 1.5, "ab cd"
// reaches 1.75 at "c", so the line ends after the space and counting resumes at "c". Blanks never
// end a line by their width. A line takes at least one item, so even a limit of zero comes to an
// end.
void ShapedText::Break(float maxWidth, Paragraph& paragraph) const {
    paragraph.lines.clear();
    paragraph.size = Vec2{0};
    paragraph.splitsAWord = false;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    const auto endLineAt = [&](std::size_t end) {
        AddLine(paragraph, lineStart, end);
        width = 0;
        return lineStart = end;
    };

    for (std::size_t next = 0; next < _items.size();) {
        const Item& item = _items[next];
        if (item.kind == Kind::LineFeed) {
            next = endLineAt(next + 1);
        } else if (!IsBlank(item) && next > lineStart && width + item.advance > maxWidth + Tolerance) {
            // No break was seen since the line began, so the cut falls inside a word.
            paragraph.splitsAWord |= lastBreak <= lineStart;
            next = endLineAt(lastBreak > lineStart ? lastBreak : next);
        } else {
            width += item.advance;
            ++next;
            if (item.allowsBreakAfter)
                lastBreak = next;
        }
    }
    // Adds what is left, even if that is nothing: an empty text, or one that ends in a line feed,
    // gets an empty last line.
    endLineAt(_items.size());
}

void ShapedText::AddLine(Paragraph& paragraph, std::size_t from, std::size_t to) const {
    Line line{std::span(_items).subspan(from, to - from)};
    float scale = 0;
    float pen = 0;
    for (const Item& item : line.items) {
        pen += item.advance;
        if (!IsBlank(item)) {
            line.width = pen;
            scale = std::max(scale, item.run->style.scale);
        }
    }
    // A line of blanks alone takes its height from its last item, and an empty one from scale 1.
    if (scale == 0)
        scale = line.items.empty() ? 1 : line.items.back().run->style.scale;

    line.height = _font->lineHeight * _format.lineSpacing * scale;
    // With a height of 1.2 and capitals of 0.7 the baseline lies 0.95 down, which leaves 0.25
    // above and below the capitals.
    line.baseline = (line.height + GetCapHeight() * scale) / 2;
    paragraph.size = {std::max(paragraph.size.x, line.width), paragraph.size.y + line.height};
    paragraph.lines.push_back(line);
}

} // namespace Engine
