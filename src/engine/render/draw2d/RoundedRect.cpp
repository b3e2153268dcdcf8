/*
 * Prepares the corner arcs once for all outlines, and fits rectangle and radius to each other so
 * that a new outline's corners never overlap.
 */
#include "engine/render/draw2d/RoundedRect.h"

#include <array>
#include <vector>

namespace Engine {
namespace {

constexpr int MaxSegments = 24;

std::array<std::vector<Vec2>, MaxSegments + 1> MakeArcs() {
    std::array<std::vector<Vec2>, MaxSegments + 1> arcs;
    for (int segments = 1; segments <= MaxSegments; ++segments) {
        for (int i = 0; i < segments; ++i) {
            const float angle = Math::Pi / 2 * static_cast<float>(i) / static_cast<float>(segments);
            arcs[segments].emplace_back(std::cos(angle), std::sin(angle));
        }
        arcs[segments].emplace_back(0, 1);
    }
    return arcs;
}

} // namespace

std::span<const Vec2> RoundedRect::GetArc(float radiusInPixels) {
    // Radius 16 gives 1.25 * 4 = 5 segments, so six directions.
    static const auto arcs = MakeArcs();
    // This many chords stay within a fifth of a pixel of the circle.
    const float segments = std::ceil(1.25f * std::sqrt(radiusInPixels));
    // Entry 0 is an empty arc, so a radius of 0 takes the single segment.
    return arcs[segments > 1 ? static_cast<int>(std::min<float>(segments, MaxSegments)) : 1];
}

RoundedRect::RoundedRect(const Rect& bounds, float wantedRadius) {
    const Vec2 centre = bounds.GetCenter();
    // Bounds turned inside out, as by a deep inset, collapse to their centre. The size is then
    // never negative, which the clamp below needs.
    rect = {glm::min(bounds.min, centre), glm::max(bounds.max, centre)};
    const Vec2 size = rect.GetSize();
    radius = std::clamp(wantedRadius, 0.0f, std::min(size.x, size.y) / 2);
}

RoundedRect RoundedRect::Inset(float distance) const {
    return {{rect.min + distance, rect.max - distance}, radius - distance};
}

} // namespace Engine
