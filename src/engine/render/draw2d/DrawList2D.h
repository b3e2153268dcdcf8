#pragma once

// Everything flat is drawn through a DrawList2D. Shapes are given in local units, y up; the transform takes them to
// the target's pixels, whose origin is the bottom left. Because the list knows how large a thing ends up, sprites and
// letters are rasterised to suit and edges are smoothed over exactly one pixel.
//
// Rounding, gradients, fills and clipping are all done with triangles, and sprites and letters share one atlas, whose
// letters and white icons lie on pages of one channel that a batch reads beside a page of colour. So hardly anything
// interrupts a batch, and no pixel costs more than one texture fetch.
//
// Building a list needs no GL context. What it holds is good for the current frame only. Keep the list itself between
// frames, so that its memory is reused.

#include "engine/render/draw2d/Affine2.h"
#include "engine/render/draw2d/Batcher2D.h"
#include "engine/render/draw2d/Gradient2D.h"
#include "engine/render/draw2d/Shapes.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/text/TextStyle.h"

#include <cstdint>
#include <span>

namespace Engine {

class Sprite;
class TextLayout;
struct AtlasRegion;

/// Collects shapes, pictures and text, back to front, and draws them in a few calls.
class DrawList2D {
public:
    /// Empties the list and forgets transform, brush and clips. What lies outside the target is dropped.
    void Reset(Vec2 targetPixels);
    /// The same for a list that is not on the screen's plane, such as text in the world: nothing is dropped.
    void Reset();

    /// These hold for all that is added afterwards.
    void SetTransform(const Affine2& localToPixels) { _batcher.SetTransform(localToPixels); }
    const Affine2& GetTransform() const { return _batcher.GetTransform(); }
    void SetBrush(const Brush& brush) { _batcher.SetBrush(brush); }
    const Brush& GetBrush() const { return _batcher.GetBrush(); }

    /// Until the matching pop, only what is inside this rectangle, under the present transform, shows. Clips nest.
    void PushClip(const Rect& rect, float radius = 0) { _batcher.PushClip(rect, radius); }
    void PopClip() { _batcher.PopClip(); }
    /// False when nothing inside the rectangle could show, so that the caller can skip its work.
    bool IsVisible(const Rect& rect) const { return _batcher.IsVisible(rect); }

    /// With hard edges, for backdrops and rules; a box has smooth ones.
    void AddRect(const Rect& rect, Color color = {});
    void AddBox(const Rect& rect, const BoxStyle& style);
    /// Covers `rect` but for a rounded hole, whose edge fades outward over `softness`.
    void AddCutOut(const Rect& rect, const Rect& hole, float radius, Color color, float softness = 0);

    /// Stretched over the rectangle; see `Sprite::FitInside`.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color = {});
    /// `scale` is the local units that one unit of the sprite takes, in the border or in a tile.
    void AddSlicedSprite(const Sprite& sprite, const Rect& rect, Color color = {}, float scale = 1);
    void AddTiledSprite(const Sprite& sprite, const Rect& rect, Color color = {}, float scale = 1, Vec2 scroll = {});
    /// A texture that someone else owns, with premultiplied alpha and its first row at the bottom, as a render
    /// texture has. It has to last until the list is drawn.
    void AddTexture(TextureName texture, const Rect& rect, Color color = {}, const Rect& uv = {{0, 0}, {1, 1}});
    /// Triangles, three indices each.
    void AddMesh(std::span<const MeshVertex2D> vertices, std::span<const std::uint16_t> indices,
                 const Sprite* sprite = nullptr);

    void AddText(const TextLayout& layout, const TextPaint& paint);

    /// Draws over the bound framebuffer and viewport, with no depth test.
    void Render() const;
    /// Draws through any projection of the list's pixels.
    void Render(const Mat4& pixelsToClip, DepthMode depth) const;

    const Geometry2D& GetGeometry() const { return _batcher.GetGeometry(); }

private:
    /// One of the coats that a text is painted in: shadow, outline or face.
    struct TextCoat {
        float outline = 0;
        Vec2 offset{0};
        Color color;
        bool takesTagColors = false;
    };

    void AddCoat(const TextLayout& layout, const TextCoat& coat);
    /// `size` is how large the whole sprite would be, in local units.
    const AtlasRegion& Locate(const Sprite& sprite, Vec2 size) const;
    void Commit(const Rect& frame, Surface2D surface = {}) { _batcher.Add(_shape, frame, surface); }

    Batcher2D _batcher;
    Shape2D _shape;
    Vec2 _targetPixels{1};
    /// The longer side of the screen that the list is drawn on, or zero when it is not on the screen's plane.
    float _screenSide = 0;
};

} // namespace Engine
