/*
 * Builds boxes, shadows, gloss and cut-outs as rings of vertices at the end of the shared shape.
 * Begin picks the corner arc for a set of rings; AddOutline walks that same arc each time, so the
 * rings of a set have equal length and join point for point. FillLastOutline then closes the
 * middle. These steps find the last ring by counting back from the end of the shape, so nothing
 * else may append vertices until a set is finished. Parts go in back to front: shadow, box, gloss.
 */
#include "engine/render/draw2d/BoxTessellator.h"

namespace Engine {

void BoxTessellator::AddBox(const Rect& rect, const BoxStyle& style) {
    const RoundedRect box(rect, style.radius);
    if (style.shadowColor.a > 0)
        AddShadow(box, style);

    Begin(box.radius);
    RoundedRect inside = box;
    // Transparent unless a border replaces it below, so a box without one fades in from nothing.
    Shade outside;
    if (style.border > 0) {
        // A border thinner than a pixel is drawn a pixel wide, or it would come and go as the box moves.
        const Shade border = Shade::Flat(style.borderColor);
        AddEdge(box, outside, border);
        inside = box.Inset(std::max(style.border, _pixel));
        outside = border;
    }

    // At most half the height: a lip of 8 in an inside 10 high is cut to 5, which leaves 5 for the
    // face.
    const float lip = std::min(style.lip, inside.rect.GetSize().y / 2);
    const RoundedRect face({inside.rect.min + Vec2(0, lip), inside.rect.max}, inside.radius);
    const Shade faceShade{Premultiplied(style.bottom), Premultiplied(style.top), face.rect.min.y, face.rect.max.y};
    if (lip > 0) {
        const Shade lipShade = Shade::Flat(style.lipColor);
        AddEdge(inside, outside, lipShade);
        AddLip(inside, lip, faceShade, lipShade);
    } else {
        AddEdge(inside, outside, faceShade);
    }
    if (style.top.a > 0 || style.bottom.a > 0)
        FillLastOutline();

    if (style.gloss > 0)
        AddGloss(face, style.gloss);
}

void BoxTessellator::AddLip(const RoundedRect& inside, float height, const Shade& faceShade, const Shade& lipShade) {
    // The lip shows only below the face. Above, the edge just added has to meet the face's colour instead.
    const std::uint32_t length = GetOutlineLength();
    const auto shadeUpperHalfOfLastOutline = [&] {
        // The walk gives the upper half of a ring first, so these are its top vertices.
        for (Shape2D::Vertex& vertex : std::span(_shape.vertices).last(length).first(length / 2))
            vertex.color = faceShade.At(vertex.position.y);
    };
    shadeUpperHalfOfLastOutline();
    // The same ring with its lower half raised. The upper halves coincide and their band has no
    // area; the lower band is the lip.
    AddOutline(inside.Inset(_pixel / 2), lipShade, height);
    shadeUpperHalfOfLastOutline();
    // One pixel further in, to blend the lip into the face.
    AddOutline(inside.Inset(_pixel * 1.5f), faceShade, height);
}

void BoxTessellator::AddShadow(const RoundedRect& box, const BoxStyle& style) {
    const RoundedRect shadow({box.rect.min + style.shadowOffset, box.rect.max + style.shadowOffset}, box.radius);
    const float blur = std::max(style.shadowBlur, _pixel / 2);
    // The first ring lies the whole blur outside the shadow and is the roundest.
    Begin(shadow.radius + blur);

    // A blur of 10 that spans more than two pixels gives rings at insets -10, -6, -2, 2, 6 and 10,
    // with the alpha rising smoothly from none to full.
    const int steps = blur > 2 * _pixel ? 5 : 1;
    for (int step = 0; step <= steps; ++step) {
        const float depth = static_cast<float>(step) / static_cast<float>(steps);
        const float alpha = style.shadowColor.a * glm::smoothstep(0.0f, 1.0f, depth);
        AddOutline(shadow.Inset(blur * (2 * depth - 1)), Shade::Flat(style.shadowColor.WithAlpha(alpha)));
    }

    // Under an opaque box the shadow need only reach the box's edge, which saves filling a whole panel twice.
    const float reach = glm::length(style.shadowOffset) + style.border + _pixel;
    // The rings already go as deep as the blur, so an opaque box needs another only when its reach
    // is greater.
    if (style.top.a < 1 || style.bottom.a < 1)
        FillLastOutline();
    else if (reach > blur)
        AddOutline(shadow.Inset(reach), Shade::Flat(style.shadowColor));
}

void BoxTessellator::AddGloss(const RoundedRect& face, float strength) {
    const Vec2 size = face.rect.GetSize();
    const float margin = std::min(std::min(size.x, size.y) * 0.07f, 10.0f);
    const RoundedRect inner = face.Inset(margin);
    // The shine is lower than the face, so its corners are tighter; moving them in keeps them inside the face's.
    const float radius = std::min(inner.radius, inner.rect.GetSize().y / 4);
    const float indent = (inner.radius - radius) * 0.75f;
    const RoundedRect shine({{inner.rect.min.x + indent, face.rect.GetCenter().y}, inner.rect.max - Vec2(indent, 0)},
                            radius);
    Begin(shine.radius);
    // Four equal premultiplied channels are white, here from a fifth of the strength at the bottom
    // to all of it at the top.
    AddEdge(shine, {}, {Vec4(strength * 0.2f), Vec4(strength), shine.rect.min.y, shine.rect.max.y});
    FillLastOutline();
}

void BoxTessellator::AddCutOut(const Rect& rect, const Rect& hole, float radius, Color color, float softness) {
    // Without softness the edge runs from half a pixel inside the hole to half a pixel outside it.
    const RoundedRect clear = RoundedRect(hole, radius).Inset(_pixel / 2);
    const RoundedRect covered = clear.Inset(-std::max(softness, _pixel));
    const Shade shade = Shade::Flat(color);
    Begin(covered.radius);
    // Grown to contain the hole's soft edge, or the band would fold over where the hole passes the
    // rectangle. DrawList2D clips the excess.
    AddOutline({{glm::min(rect.min, covered.rect.min), glm::max(rect.max, covered.rect.max)}, 0}, shade);
    AddOutline(covered, shade);
    AddOutline(clear, {});
}

void BoxTessellator::Begin(float radius) {
    _arc = RoundedRect::GetArc(radius / _pixel);
    _hasOutline = false;
}

void BoxTessellator::AddOutline(const RoundedRect& outline, const Shade& shade, float lift) {
    const std::uint32_t first = _shape.GetVertexCount();
    const std::uint32_t length = GetOutlineLength();
    // The straight sides can give only their own length. With a lift of 4 and sides of 3, side
    // points rise by 3 and the bottom by 4, which flattens the corners.
    const float shortening = std::min(lift, outline.rect.GetSize().y - 2 * outline.radius);
    outline.Walk(_arc, [&](Vec2 point, Vec2 outward) {
        if (_shape.GetVertexCount() - first >= length / 2)
            point.y += shortening - outward.y * (lift - shortening);
        _shape.vertices.push_back({point, {}, shade.At(point.y)});
    });
    // The first ring of a set has nothing to join to.
    if (!std::exchange(_hasOutline, true))
        return;

    for (std::uint32_t i = 0; i < length; ++i) {
        const std::uint32_t here = first + i;
        const std::uint32_t next = first + (i + 1) % length;
        _shape.Join(here - length, next - length, next, here);
    }
}

void BoxTessellator::AddEdge(const RoundedRect& outline, const Shade& outside, const Shade& inside) {
    AddOutline(outline.Inset(-_pixel / 2), outside);
    AddOutline(outline.Inset(_pixel / 2), inside);
}

void BoxTessellator::FillLastOutline() {
    // Level strips from the top down: a fan's long thin triangles are slow on tiled and software rasterisers.
    const std::uint32_t length = GetOutlineLength();
    const std::uint32_t first = _shape.GetVertexCount() - length;
    const std::uint32_t topLeft = length / 4;
    // With 12 points the top row joins 3 and 4 on the left to 2 and 1 on the right, and the fifth
    // and last row ends at 8 and 9.
    for (std::uint32_t row = 0; row + 1 < length / 2; ++row) {
        const std::uint32_t left = topLeft + row;
        const std::uint32_t right = topLeft + length - 1 - row;
        _shape.Join(first + left, first + left + 1, first + (right - 1) % length, first + right % length);
    }
}

} // namespace Engine
