#pragma once

#include "engine/render/text/TextStyle.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FontFace;
class Sprite;

/// A letter of a laid-out text.
struct PlacedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t index = 0;
    /// On the baseline, at the letter's left.
    Vec2 origin;
    float size = 0;
    /// Set by a tag; otherwise the paint's colour holds.
    std::optional<Color> color;
    bool italic = false;
};

struct PlacedSprite {
    const Sprite* sprite = nullptr;
    Rect rect;
};

struct PlacedUnderline {
    Rect rect;
    std::optional<Color> color;
};

/// The stretch of a `<link>` on one line.
struct PlacedLink {
    std::string id;
    Rect rect;
};

/// A text shaped, broken into lines and placed in a box, y up. It needs no GL context; `DrawList2D::AddText` draws it.
/// Keep one for as long as the text, format and box stay the same. For the tags, see RichText.h.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// The size that the text would like, wrapped at `maxWidth` if the format wraps, and never shrunk.
    static Vec2 Measure(std::string_view text, const TextFormat& format, float maxWidth = Unbounded);

    /// A box of no width or no height sets no limit that way: the text is aligned about it.
    void Build(std::string_view text, const TextFormat& format, const Rect& box);

    /// What the lines take up, which may be more than the box.
    const Rect& GetBounds() const { return _bounds; }
    /// The format's size, or what it was shrunk to.
    float GetFontSize() const { return _fontSize; }
    int GetLineCount() const { return _lineCount; }
    /// Some of the text gave way to an ellipsis, for want of room.
    bool IsTruncated() const { return _isTruncated; }

    std::span<const PlacedGlyph> GetGlyphs() const { return _glyphs; }
    std::span<const PlacedSprite> GetSprites() const { return _sprites; }
    std::span<const PlacedUnderline> GetUnderlines() const { return _underlines; }
    std::span<const PlacedLink> GetLinks() const { return _links; }
    const PlacedLink* FindLink(Vec2 point) const;

    /// The caret before that byte of the text: a rectangle of no width, as high as its line.
    Rect GetCaret(std::size_t byteOffset) const;
    /// The byte offset of the caret nearest to a point.
    std::size_t FindCaret(Vec2 point) const;

private:
    friend class TextPlacer;

    struct CaretStop {
        std::size_t byteOffset;
        Rect rect;
    };

    Rect _bounds;
    float _fontSize = 0;
    int _lineCount = 0;
    bool _isTruncated = false;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<PlacedSprite> _sprites;
    std::vector<PlacedUnderline> _underlines;
    std::vector<PlacedLink> _links;
    std::vector<CaretStop> _carets;
};

} // namespace Engine
