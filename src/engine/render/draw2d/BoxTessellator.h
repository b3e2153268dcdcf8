#pragma once

#include "engine/render/draw2d/RoundedRect.h"
#include "engine/render/draw2d/Shape2D.h"
#include "engine/render/draw2d/Shapes.h"

namespace Engine {

/// Turns rounded boxes into triangles, as nested outlines joined by bands. A band one pixel wide is a smooth edge and
/// a wider one a blur. Border, lip and face do not overlap, so a box fades as one piece.
class BoxTessellator {
public:
    BoxTessellator(Shape2D& shape, float pixelsPerUnit) : _shape(shape), _pixel(1 / pixelsPerUnit) {}

    void AddBox(const Rect& rect, const BoxStyle& style);
    void AddCutOut(const Rect& rect, const Rect& hole, float radius, Color color, float softness);

private:
    /// A colour that changes with height.
    struct Shade {
        Vec4 bottom{0};
        Vec4 top{0};
        float bottomY = 0;
        float topY = 0;

        static Shade Flat(Color color) { return {Premultiplied(color), Premultiplied(color)}; }
        Vec4 At(float y) const { return Math::Lerp(bottom, top, Math::InverseLerp(bottomY, topY, y)); }
    };

    void AddShadow(const RoundedRect& box, const BoxStyle& style);
    void AddLip(const RoundedRect& inside, float height, const Shade& faceShade, const Shade& lipShade);
    void AddGloss(const RoundedRect& face, float strength);

    /// Starts a new set of outlines, the roundest of which has this radius.
    void Begin(float radius);
    /// Adds an outline and the band between it and the one before. `lift` raises its bottom, and flattens the
    /// lower corners where the sides are too short to give that much.
    void AddOutline(const RoundedRect& outline, const Shade& shade, float lift = 0);
    /// Changes from the shade outside an outline to the one inside, over a pixel.
    void AddEdge(const RoundedRect& outline, const Shade& outside, const Shade& inside);
    void FillLastOutline();
    std::uint32_t GetOutlineLength() const { return static_cast<std::uint32_t>(_arc.size()) * 4; }

    Shape2D& _shape;
    float _pixel;
    std::span<const Vec2> _arc;
    bool _hasOutline = false;
};

} // namespace Engine
