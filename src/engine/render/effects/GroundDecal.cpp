/*
 * Turns the decal's settings into concentric bands of colour and hands them to `AddRing`, once for
 * a whole arc or once for each dash. All distances stay in the node's local units, with the world
 * scale used just for culling and for the width of a pixel.
 */
#include "engine/render/effects/GroundDecal.h"

#include "engine/render/passes/DrawQueue.h"

namespace Engine {
namespace {

constexpr float Lift = 0.035f;
constexpr float DashShare = 0.65f;
constexpr int Sides = 48;

} // namespace

void GroundDecal::Submit(DrawQueue& queue) const {
    Mat4 placement = GetNode().GetWorldMatrix();
    if (staysOnGround)
        placement[3].y = queue.GetLighting().groundHeight + Lift;
    const float scale = std::max(glm::length(placement[0]), glm::length(placement[2]));
    if (tint.a <= 0 || radius * scale <= 0 || arc == 0 ||
        !queue.GetView().Sees(placement[3], (radius + softness) * scale))
        return;

    // Half the softness goes to each side of an edge. The blur is at least 0.7 of a pixel, divided
    // by the scale to get back to local units.
    const float blur = std::max(softness / 2, queue.GetView().GetPixelSizeAt(placement[3]) * 0.7f / scale);
    const float inner = std::max(radius - thickness, 0.0f);
    const float middle = (inner + radius) / 2;
    const auto band = [&](float at, Color paint) {
        return RingBand{std::max(at, 0.0f), EffectBatch::Pack(paint * tint, additive)};
    };
    const Color edgeColor = thickness > 0 ? color : fillColor;
    const Color insideColor = inner > 0 ? fillColor : color;
    // Radius 1, thickness 0.1 and blur 0.02 put the bands at 0, 0.88, 0.92, 0.98 and 1.02.
    // `middle` keeps the two edge bands from crossing when the blur is wider than half the ring.
    const std::array bands{band(0, centerColor.value_or(insideColor)), band(inner - blur, insideColor),
                           band(std::min(inner + blur, middle), edgeColor),
                           band(std::max(radius - blur, middle), edgeColor), band(radius + blur, Color::Clear)};
    // With nothing to see between the first two bands, the ring starts at the second.
    const bool isHollow = bands[0].color == bands[1].color && insideColor.a <= 0;

    // An arc of 360 in 4 dashes starts a piece every 90 degrees and draws 58.5 of them.
    const int pieces = std::max(dashes, 1);
    const float pieceArc = arc / static_cast<float>(pieces);
    for (int piece = 0; piece < pieces; ++piece) {
        AddRing(queue.decals, placement, std::span(bands).subspan(isHollow ? 1 : 0), Sides,
                startAngle + pieceArc * static_cast<float>(piece), pieceArc * (dashes > 0 ? DashShare : 1));
    }
}

} // namespace Engine
