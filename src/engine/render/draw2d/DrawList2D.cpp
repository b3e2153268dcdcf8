/*
 * Turns rectangles, boxes, sprites, meshes and text into triangles for the batcher. An Add method
 * first drops what cannot show, then finds its picture in the atlas if it has one, writes local
 * coordinates into the scratch shape and commits them with a frame and a surface. Transform, brush
 * and clips live in the batcher, so they must be set before the commit they are meant for. The
 * transform's scale also decides how finely pictures are rasterised and how wide a smooth edge is.
 * Reset starts a list and Render hands the finished geometry to Renderer2D.
 */
#include "engine/render/draw2d/DrawList2D.h"

#include "engine/render/draw2d/BoxTessellator.h"
#include "engine/render/draw2d/Renderer2D.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/TextLayout.h"
#include "engine/runtime/Runtime.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float ItalicSlant = 0.2f;
// Limits the quads that a tiny sprite can cost in a large rectangle.
constexpr float MostTilesAcross = 128;

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

/// The part of `whole` between two corners that are given as fractions of it.
Rect PartOf(const Rect& whole, Vec2 from, Vec2 to) {
    return {glm::mix(whole.min, whole.max, from), glm::mix(whole.min, whole.max, to)};
}

} // namespace

void DrawList2D::Reset(Vec2 targetPixels) {
    _targetPixels = targetPixels;
    _screenSide = std::max(targetPixels.x, targetPixels.y);
    _batcher.Reset({{0, 0}, targetPixels});
}

void DrawList2D::Reset() {
    // The target's size is left as it was, since only the Render without arguments reads it; such
    // a list is drawn through a projection of its own.
    _screenSide = 0;
    _batcher.Reset(Grown({}, 1e9f));
}

void DrawList2D::AddRect(const Rect& rect, Color color) {
    if (color.a <= 0 || !IsVisible(rect))
        return;
    _shape.AddQuad(rect, {}, Premultiplied(color));
    Commit(rect);
}

void DrawList2D::AddBox(const Rect& rect, const BoxStyle& style) {
    const Vec2 size = rect.GetSize();
    // The shadow can show while the box itself is out of sight, so the test covers as far as it
    // can reach.
    if (size.x <= 0 || size.y <= 0 || !IsVisible(Grown(rect, style.shadowBlur + glm::length(style.shadowOffset))))
        return;
    BoxTessellator(_shape, GetTransform().GetScale()).AddBox(rect, style);
    Commit(rect);
}

void DrawList2D::AddCutOut(const Rect& rect, const Rect& hole, float radius, Color color, float softness) {
    if (!IsVisible(rect))
        return;
    BoxTessellator(_shape, GetTransform().GetScale()).AddCutOut(rect, hole, radius, color, softness);
    // The cut-out's outer ring may extend past the rectangle to hold the hole's soft edge. The
    // clip has to be in place when the shape is committed, not when it is built.
    PushClip(rect);
    Commit(rect);
    PopClip();
}

void DrawList2D::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    if (color.a <= 0 || !IsVisible(rect))
        return;
    const AtlasRegion& region = Locate(sprite, rect.GetSize());
    _shape.AddQuad(rect, region.uv, Premultiplied(color));
    Commit(rect, Surface2D::Page(region));
}

void DrawList2D::AddSlicedSprite(const Sprite& sprite, const Rect& rect, Color color, float scale) {
    if (!sprite.HasBorder())
        return AddSprite(sprite, rect, color);
    if (color.a <= 0 || !IsVisible(rect))
        return;

    const SpriteBorder& border = sprite.GetBorder();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // In a rectangle too small for its corners they shrink, both ways alike so that they stay round.
    const Vec2 room = rect.GetSize() / glm::max(low + high, 1e-3f);
    // Corners of 10 and 10 in a rectangle 12 wide and 40 high have room for 0.6 and 2, so at scale
    // 1 they shrink to 0.6 and meet in the middle.
    const float cornerScale = std::min({scale, room.x, room.y});

    // Rasterised for the scale of the corners, not for the stretched rectangle.
    const AtlasRegion& region = Locate(sprite, sprite.GetSize() * scale);
    const Vec2 lines[] = {rect.min, rect.min + low * cornerScale, rect.max - high * cornerScale, rect.max};
    // The same four lines as fractions of the sprite: borders of 12 on a width of 48 give 0, 0.25,
    // 0.75 and 1.
    const Vec2 cuts[] = {Vec2(0), low / sprite.GetSize(), 1.0f - high / sprite.GetSize(), Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            _shape.AddQuad({{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}},
                           PartOf(region.uv, {cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}),
                           Premultiplied(color));
        }
    }
    Commit(rect, Surface2D::Page(region));
}

void DrawList2D::AddTiledSprite(const Sprite& sprite, const Rect& rect, Color color, float scale, Vec2 scroll) {
    if (color.a <= 0 || scale <= 0 || !IsVisible(rect))
        return;
    // A sprite 4 wide in a rectangle 1280 wide is tiled at 10 instead.
    const Vec2 tile = glm::max(sprite.GetSize() * scale, rect.GetSize() / MostTilesAcross);
    const AtlasRegion& region = Locate(sprite, tile);
    // The remainder is never negative, so the first tile starts at or before the rectangle's
    // corner. With tiles of 10 and a scroll of 3 it starts 7 before, and a width of 20 takes three
    // tiles.
    const Vec2 origin = rect.min - glm::mod(-scroll, tile);
    const Vec2i count(glm::ceil((rect.max - origin) / tile));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = origin + Vec2(column, row) * tile;
            // The far corner is worked out as the next tile works out its near one, so that
            // rounding leaves no gap between them. Tiles at the rim are cut, and their texture
            // with them.
            const Rect shown{glm::max(corner, rect.min), glm::min(origin + Vec2(column + 1, row + 1) * tile, rect.max)};
            _shape.AddQuad(shown, PartOf(region.uv, (shown.min - corner) / tile, (shown.max - corner) / tile),
                           Premultiplied(color));
        }
    }
    Commit(rect, Surface2D::Page(region));
}

void DrawList2D::AddTexture(TextureName texture, const Rect& rect, Color color, const Rect& uv) {
    if (texture == 0 || !IsVisible(rect))
        return;
    _shape.AddQuad(rect, uv, Premultiplied(color));
    Commit(rect, {Surface2D::Kind::External, texture});
}

void DrawList2D::AddMesh(std::span<const MeshVertex2D> vertices, std::span<const std::uint16_t> indices,
                         const Sprite* sprite) {
    if (vertices.empty())
        return;
    // Starts from a real vertex, so that the frame does not take in the origin by mistake.
    Rect frame{vertices.front().position, vertices.front().position};
    for (const MeshVertex2D& vertex : vertices)
        frame = {glm::min(frame.min, vertex.position), glm::max(frame.max, vertex.position)};
    if (!IsVisible(frame))
        return;

    // A mesh may be one picture or many small ones, so the first triangle tells how large the sprite is seen.
    const auto spriteSize = [&] {
        const MeshVertex2D& a = vertices[indices.empty() ? 0 : indices[0]];
        const MeshVertex2D& b = vertices[indices.size() < 2 ? 0 : indices[1]];
        // On a sprite 64 wide, corners half the texture apart span 32 of its units. If they lie 16
        // apart in the mesh, the sprite is seen at half size. Corners that share a texture point
        // tell nothing, and the sprite's own size is used.
        const float span = glm::length((b.uv - a.uv) * sprite->GetSize());
        return span > 0 ? sprite->GetSize() * glm::distance(a.position, b.position) / span : sprite->GetSize();
    };
    const AtlasRegion region = sprite ? Locate(*sprite, spriteSize()) : AtlasRegion{};
    for (const auto& [position, uv, color] : vertices)
        _shape.vertices.push_back({position, glm::mix(region.uv.min, region.uv.max, uv), Premultiplied(color)});
    // Indices are copied unshifted, so they count from this mesh's first vertex and the scratch
    // shape must be empty beforehand.
    _shape.indices.assign(indices.begin(), indices.end());
    Commit(frame, sprite ? Surface2D::Page(region) : Surface2D{});
}

void DrawList2D::AddText(const TextLayout& layout, const TextPaint& paint) {
    // Outlines and shadows go beyond the layout's bounds, hence the margin of half a letter.
    if (paint.color.a <= 0 || !IsVisible(Grown(layout.GetBounds(), layout.GetFontSize() / 2)))
        return;

    const Brush original = GetBrush();
    Brush brush = original;
    // The text's alpha goes into the tint so that all coats and letter sprites share it. The face
    // is therefore painted with alpha 1 below, or it would fade twice.
    brush.tint.a *= paint.color.a;
    // Only the face and the underlines take the gradient; shadow, outline and sprites are drawn
    // without it.
    brush.gradient = nullptr;
    SetBrush(brush);
    // What lies under the letters fades faster than they do, or it would show through and muddy them.
    const Color fade = Color::White.WithAlpha(brush.tint.a);
    // At a tint alpha of 0.5 the shadow is scaled by a further 0.25 and the outline by 0.5. The
    // shadow uses the outline's width, so it matches the outlined letters.
    if (paint.shadowColor.a > 0)
        AddCoat(layout, {paint.outline, paint.shadowOffset, paint.shadowColor * fade * fade});
    if (paint.outline > 0)
        AddCoat(layout, {paint.outline, {}, paint.outlineColor * fade});
    for (const PlacedSprite& placed : layout.GetSprites())
        AddSprite(*placed.sprite, placed.rect);

    brush.gradient = original.gradient;
    SetBrush(brush);
    const Color face = paint.color.WithAlpha(1);
    AddCoat(layout, {.color = face, .takesTagColors = true});
    for (const PlacedUnderline& underline : layout.GetUnderlines())
        AddBox(underline.rect, {.top = underline.color.value_or(face), .bottom = underline.color.value_or(face)});
    // The caller's brush must come back, as it holds for whatever is added next.
    SetBrush(original);
}

void DrawList2D::AddCoat(const TextLayout& layout, const TextCoat& coat) {
    Atlas& atlas = System<Renderer2D>().GetAtlas();
    const float pixelsPerUnit = GetTransform().GetScale();
    Surface2D page = Surface2D::Page(AtlasRegion{});
    for (const PlacedGlyph& glyph : layout.GetGlyphs()) {
        const AtlasRegion& region = glyph.face->Locate(atlas, glyph.index, glyph.size * pixelsPerUnit, coat.outline);
        // Quads gathered so far belong to the old page, so they are committed before this glyph
        // adds its own. If the first glyph is not on the default page, this commits an empty
        // shape.
        if (Surface2D::Page(region) != page)
            Commit(layout.GetBounds(), std::exchange(page, Surface2D::Page(region)));

        // Offsets and extents are fractions of the letter's size: an offset of 0.1 at size 20
        // moves it by 2.
        const Vec2 origin = glyph.origin + coat.offset * glyph.size;
        _shape.AddQuad({origin + region.extent.min * glyph.size, origin + region.extent.max * glyph.size}, region.uv,
                       Premultiplied(coat.takesTagColors ? glyph.color.value_or(coat.color) : coat.color));
        if (glyph.italic) {
            // Slants the four corners just added about the glyph's origin: one 10 above it moves 2
            // to the right, one below it moves left.
            for (Shape2D::Vertex& corner : std::span(_shape.vertices).last(4))
                corner.position.x += (corner.position.y - origin.y) * ItalicSlant;
        }
    }
    Commit(layout.GetBounds(), page);
}

const AtlasRegion& DrawList2D::Locate(const Sprite& sprite, Vec2 size) const {
    // The atlas works in pixels, so the local size is scaled by the transform first.
    return sprite.Locate(System<Renderer2D>().GetAtlas(), size * GetTransform().GetScale(), _screenSide);
}

void DrawList2D::Render() const {
    Render(glm::ortho(0.0f, _targetPixels.x, 0.0f, _targetPixels.y), DepthMode::Off);
}

void DrawList2D::Render(const Mat4& pixelsToClip, DepthMode depth) const {
    System<Renderer2D>().Draw(GetGeometry(), pixelsToClip, depth);
}

} // namespace Engine
