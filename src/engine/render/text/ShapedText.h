#pragma once

#include "engine/render/text/FontFace.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextStyle.h"

#include <span>
#include <vector>

namespace Engine {

/// A text as a row of measured items that can be broken into lines. All lengths are fractions of the font size, so one
/// shaping serves every size that shrinking tries. It views the text it was made from. One that shapes text after text
/// keeps its room, and so allocates only for a text longer or richer than any before.
class ShapedText {
public:
    struct Item {
        enum class Kind { Letter, Sprite, Space, LineFeed };

        Kind kind = Kind::Letter;
        const TextRun* run = nullptr;
        std::size_t byteOffset = 0;
        float advance = 0;
        const FontFace* face = nullptr;
        std::uint32_t glyph = 0;
        Vec2 offset{0};
        bool allowsBreakAfter = false;
    };

    struct Line {
        /// With the spaces and the line feed at its end, which `width` leaves out.
        std::span<const Item> items;
        float width = 0;
        float height = 0;
        /// Down from the line's top, such that capitals stand in the middle of the line.
        float baseline = 0;
    };

    struct Paragraph {
        std::vector<Line> lines;
        Vec2 size{0};
        bool splitsAWord = false;
    };

    /// The height of an inline sprite, and the gap to either side of it.
    static constexpr float SpriteHeight = 1.08f;
    static constexpr float SpriteMargin = 0.07f;

    ShapedText() = default;
    ShapedText(std::string_view text, const TextFormat& format) { Reset(text, format); }
    ShapedText(const ShapedText&) = delete;
    ShapedText& operator=(const ShapedText&) = delete;

    /// Shapes another text in place of the last.
    void Reset(std::string_view text, const TextFormat& format);

    /// There is always at least one line.
    Paragraph Break(float maxWidth) const;
    /// The same into `paragraph`, whose lines it replaces and whose room it keeps.
    void Break(float maxWidth, Paragraph& paragraph) const;
    float GetCapHeight() const;

private:
    void AddSprite(const TextRun& run);
    void AddLetters(const TextRun& run);
    void AddStretch(const TextRun& run, std::size_t from, std::size_t to, const FontFace& face);
    void AddLine(Paragraph& paragraph, std::size_t from, std::size_t to) const;

    const Font* _font = nullptr;
    TextFormat _format;
    std::vector<TextRun> _runs;
    std::vector<Item> _items;
    /// What the font shaped last, kept for its room.
    std::vector<FontFace::ShapedGlyph> _glyphs;
};

} // namespace Engine
