/*
 * Places a text in a box and answers questions about the result. Build empties the layout and
 * hands it to a TextPlacer, which shapes the text, chooses a size, breaks it into lines, cuts them
 * if asked, and then walks the items once to append glyphs, sprites, underlines, links and carets.
 * Shaped lengths are fractions of the font size and become box units on multiplying by the chosen
 * size. Measure and Build share one workspace per thread, so each overwrites what the other left
 * there.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/render/text/ShapedText.h"

namespace Engine {
namespace {

using Item = ShapedText::Item;
using Line = ShapedText::Line;
using Paragraph = ShapedText::Paragraph;

// In box units, unlike the tolerance used in breaking lines. It absorbs the rounding of dividing
// by the size and multiplying back.
constexpr float Tolerance = 0.01f;
constexpr float UnderlineDepth = 0.1f;
constexpr float UnderlineThickness = 0.07f;

float ToFraction(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

// The share of the spare room that goes below the text. As y points up, the bottom is 0.
float ToFraction(TextVerticalAlign align) {
    return align == TextVerticalAlign::Bottom ? 0 : align == TextVerticalAlign::Middle ? 0.5f : 1;
}

/// What shaping and line breaking work in, kept from one text to the next: a label that changes every frame, such as a
/// counter counting up, then measures and lays out again without allocating. Texts are laid out one at a time.
struct Workspace {
    ShapedText text;
    /// Each size that shrinking tries is broken here.
    Paragraph trial;
    Paragraph chosen;
};

Workspace& GetWorkspace() {
    thread_local Workspace workspace;
    return workspace;
}

} // namespace

/// Fits a shaped text to its box and writes the result into a layout.
class TextPlacer {
public:
    TextPlacer(TextLayout& layout, std::string_view text, const TextFormat& format, const Rect& box)
        : _layout(layout),
          _workspace(GetWorkspace()),
          _text(_workspace.text),
          _textLength(text.size()),
          _format(format),
          _box(box) {
        _text.Reset(text, format);
        // Chosen for each axis by itself: a box of 200 by 0 gives a room of 200 by infinity.
        _room = glm::mix(Vec2(TextLayout::Unbounded), box.GetSize(), glm::greaterThan(box.GetSize(), Vec2(0)));
    }

    void Place() {
        // Stored first, since Truncate and PlaceItem both read `_size`.
        _size = ChooseSize();
        Paragraph& paragraph = _workspace.chosen;
        BreakAt(_size, paragraph);
        _layout._isTruncated = false;
        if (_format.ellipsis)
            Truncate(paragraph);

        const Vec2 size = paragraph.size * _size;
        const Vec2 alignment(ToFraction(_format.align), ToFraction(_format.verticalAlign));
        // Spare room may be negative: a centred text of 240 in a box of 200 starts 20 before the
        // box and ends 20 after it.
        const Vec2 corner = _box.min + (_box.GetSize() - size) * alignment;
        _layout._bounds = {corner, corner + size};
        _layout._fontSize = _size;
        _layout._lineCount = static_cast<int>(paragraph.lines.size());

        Vec2 pen(0, _layout._bounds.max.y);
        for (const Line& line : paragraph.lines) {
            // `line.width` leaves out blanks at the end, so in right-aligned text these reach past
            // the bounds.
            pen.x = corner.x + (size.x - line.width * _size) * alignment.x;
            const float bottom = pen.y - line.height * _size;
            for (const Item& item : line.items) {
                const Rect cell{{pen.x, bottom}, {pen.x + item.advance * _size, pen.y}};
                PlaceItem(item, cell, pen.y - line.baseline * _size);
                pen.x = cell.max.x;
            }
            // One more stop, for the caret after the last letter. An empty text has a single empty
            // line and so gets this stop alone.
            if (&line == &paragraph.lines.back())
                _layout._carets.push_back({_textLength, {{pen.x, bottom}, pen}});
            pen.y = bottom;
        }
    }

private:
    // The room is turned into font sizes: 400 units at size 40 let a line be 10 wide. An infinite
    // room stays infinite and never wraps.
    void BreakAt(float size, Paragraph& paragraph) const {
        _text.Break(_format.wrap ? _room.x / size : TextLayout::Unbounded, paragraph);
    }

    // A split word counts as not fitting, so shrinking goes on until words stay whole or the
    // smallest size is reached.
    bool FitsAt(float size) const {
        Paragraph& paragraph = _workspace.trial;
        BreakAt(size, paragraph);
        return !paragraph.splitsAWord && glm::all(glm::lessThanEqual(paragraph.size * size, _room + Tolerance));
    }

    float ChooseSize() const {
        if (_format.minSize <= 0 || _format.minSize >= _format.size || FitsAt(_format.size))
            return _format.size;
        float fitting = _format.minSize;
        float tooLarge = _format.size;
        // Between 20 and 40 the first try is 30; if that fits, 35 is next. Seven halvings narrow
        // the gap to 20 / 128, about 0.16. `fitting` starts at the smallest size untested, so the
        // result may still be too big, which Truncate or overflow then deals with.
        for (int halving = 0; halving < 7; ++halving) {
            const float middle = (fitting + tooLarge) / 2;
            (FitsAt(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    void Truncate(Paragraph& paragraph) {
        const std::size_t lineCount = paragraph.lines.size();
        while (paragraph.lines.size() > 1 && paragraph.size.y * _size > _room.y + Tolerance) {
            paragraph.size.y -= paragraph.lines.back().height;
            paragraph.lines.pop_back();
        }
        // Measured anew, because a dropped or shortened line may have been the widest.
        paragraph.size.x = 0;
        for (Line& line : paragraph.lines) {
            const bool hidesLines = &line == &paragraph.lines.back() && paragraph.lines.size() < lineCount;
            if (hidesLines || line.width * _size > _room.x + Tolerance)
                EndInEllipsis(line);
            paragraph.size.x = std::max(paragraph.size.x, line.width);
        }
    }

    void EndInEllipsis(Line& line) {
        // The steps below read `kept.back()`, which needs at least one item.
        if (line.items.empty())
            return;
        _layout._isTruncated = true;
        if (!_ellipsis)
            _ellipsis.emplace("…", _format);
        Item dots = _ellipsis->Break(TextLayout::Unbounded).lines.front().items.front();

        // The line views items that belong to the shaped text, so the cut is made on a copy. The
        // copy must last until Place has walked the lines. Growth of the outer vector moves the
        // inner ones but leaves their items where they are, so earlier lines stay valid.
        std::vector<Item>& kept = _truncatedLines.emplace_back(line.items.begin(), line.items.end());
        float width = 0;
        for (const Item& item : kept)
            width += item.advance;
        const auto dotsWidth = [&] { return dots.advance * kept.back().run->style.scale; };
        const auto endsInBlank = [&] {
            return kept.back().kind == Item::Kind::Space || kept.back().kind == Item::Kind::LineFeed;
        };
        // Blanks go too, so that the dots follow a letter or sprite directly. With letters of 0.5,
        // dots of 1 and a room of 5 font sizes, eight letters stay. One item is kept even if it
        // does not fit.
        while (kept.size() > 1 && (endsInBlank() || (width + dotsWidth()) * _size > _room.x)) {
            width -= kept.back().advance;
            kept.pop_back();
        }
        // Scaled once, and before the dots are appended, as `dotsWidth` reads both the unscaled
        // advance and the last kept item. The dots take over that item's style, link and byte
        // offset, and so add no caret stop of their own.
        dots.advance = dotsWidth();
        dots.run = kept.back().run;
        dots.byteOffset = kept.back().byteOffset;
        kept.push_back(dots);
        line.items = kept;
        line.width = width + dots.advance;
    }

    void PlaceItem(const Item& item, const Rect& cell, float lineBaseline) {
        const RunStyle& style = item.run->style;
        const float size = _size * style.scale;
        const float baseline = lineBaseline + style.rise * _size;

        // Neighbouring glyphs that share a byte offset share one caret stop.
        if (_layout._carets.empty() || _layout._carets.back().byteOffset != item.byteOffset)
            _layout._carets.push_back({item.byteOffset, {cell.min, {cell.min.x, cell.max.y}}});

        if (item.kind == Item::Kind::Letter) {
            // `item.offset` already holds the run's scale, so it is multiplied by `_size` and not
            // by `size`.
            const Vec2 origin = Vec2(cell.min.x, baseline) + item.offset * _size;
            _layout._glyphs.push_back({item.face, item.glyph, origin, size, style.color, style.italic});
        } else if (item.kind == Item::Kind::Sprite) {
            // Centred on half the height of the capitals; the margins are taken off the cell's
            // width again.
            const Vec2 centre(cell.GetCenter().x, baseline + _text.GetCapHeight() * size / 2);
            const Vec2 half(cell.GetSize().x / 2 - ShapedText::SpriteMargin * size,
                            ShapedText::SpriteHeight * size / 2);
            _layout._sprites.push_back({item.run->sprite, {centre - half, centre + half}});
        }

        if (style.underline) {
            const float top = baseline - UnderlineDepth * size;
            const Rect rect{{cell.min.x, top - UnderlineThickness * size}, {cell.max.x, top}};
            if (!Extend(_layout._underlines, rect, &PlacedUnderline::color, style.color))
                _layout._underlines.push_back({rect, style.color});
        }
        // The id is copied, since the run only views the source text.
        if (!style.link.empty() && !Extend(_layout._links, cell, &PlacedLink::id, style.link))
            _layout._links.push_back({std::string(style.link), cell});
    }

    /// Lengthens the last of the stretches if `rect` carries straight on from it and they agree in that field.
    static bool Extend(auto& stretches, const Rect& rect, auto field, const auto& value) {
        if (stretches.empty())
            return false;
        auto& last = stretches.back();
        // Exact comparison works because each cell starts at the very value where the last one
        // ended. A new line has another top, so it starts a new stretch.
        if (last.*field != value || last.rect.max != Vec2(rect.min.x, rect.max.y))
            return false;
        last.rect.max.x = rect.max.x;
        return true;
    }

    TextLayout& _layout;
    // Declared before `_text`, which is bound to a member of it.
    Workspace& _workspace;
    ShapedText& _text;
    std::size_t _textLength;
    const TextFormat& _format;
    Rect _box;
    Vec2 _room;
    float _size = 0;
    // Shaped once, when first needed, and apart from the workspace, whose items are still being
    // placed.
    std::optional<ShapedText> _ellipsis;
    std::vector<std::vector<Item>> _truncatedLines;
};

Vec2 TextLayout::Measure(std::string_view text, const TextFormat& format, float maxWidth) {
    const bool wraps = format.wrap && maxWidth > 0;
    Workspace& workspace = GetWorkspace();
    workspace.text.Reset(text, format);
    workspace.text.Break(wraps ? maxWidth / format.size : Unbounded, workspace.trial);
    return workspace.trial.size * format.size;
}

void TextLayout::Build(std::string_view text, const TextFormat& format, const Rect& box) {
    // Clearing keeps the room, and PlaceItem relies on empty lists, as it compares with the last
    // entry.
    _glyphs.clear();
    _sprites.clear();
    _underlines.clear();
    _links.clear();
    _carets.clear();
    // A text that grows, such as a counter, then makes room once rather than at every doubling. Tags and blanks place
    // no letter, so this is room enough.
    _glyphs.reserve(text.size());
    _carets.reserve(text.size() + 1);
    TextPlacer(*this, text, format, box).Place();
}

// The pointer holds until the next Build; null when no link is there.
const PlacedLink* TextLayout::FindLink(Vec2 point) const {
    const auto found = std::ranges::find_if(_links, [&](const PlacedLink& link) { return link.rect.Contains(point); });
    return found == _links.end() ? nullptr : &*found;
}

Rect TextLayout::GetCaret(std::size_t byteOffset) const {
    if (_carets.empty())
        return {};
    // An offset inside a tag moves on to the next stop: in "a<b>c" the stops are 0, 4 and 5, so 2
    // gives the caret before "c". The search needs stops in ascending order.
    const auto stop = std::ranges::lower_bound(_carets, byteOffset, {}, &CaretStop::byteOffset);
    return stop == _carets.end() ? _carets.back().rect : stop->rect;
}

std::size_t TextLayout::FindCaret(Vec2 point) const {
    // The nearest line first, and then the nearest place on it.
    const auto distance = [&](const CaretStop& stop) {
        const Vec2 away = glm::abs(point - glm::clamp(point, stop.rect.min, stop.rect.max));
        return std::pair(away.y, away.x);
    };
    return _carets.empty() ? 0 : std::ranges::min(_carets, {}, distance).byteOffset;
}

} // namespace Engine
