/*
 * Builds rings and ribbons as sheets of vertices in an effect batch. Both add one row for each
 * step along the shape, with the same number of vertices in each, and then join the rows.
 */
#include "engine/render/passes/EffectShapes.h"

namespace Engine {

void AddRing(EffectBatch& batch, const Mat4& placement, std::span<const RingBand> bands, int sides, float startDegrees,
             float arcDegrees) {
    // `sides` is for a full circle: with 16, an arc of 90 degrees gets 4 steps.
    const int steps = std::max(1, Math::RoundToInt(static_cast<float>(sides) * std::abs(arcDegrees) / 360));
    // One row more than there are steps. A full circle repeats its first row at the end, as the
    // sheet does not close by itself.
    for (int step = 0; step <= steps; ++step) {
        const float angle =
            glm::radians(startDegrees + arcDegrees * static_cast<float>(step) / static_cast<float>(steps));
        const Vec3 outward = placement * Vec4(std::sin(angle), 0, std::cos(angle), 0);
        for (const RingBand& band : bands)
            batch.AddVertex({Vec3(placement[3]) + outward * band.radius, band.color});
    }
    batch.JoinGrid(steps + 1, bands.size());
}

void AddRibbon(EffectBatch& batch, const View& view, std::span<const RibbonPoint> points, const RibbonStyle& style) {
    if (points.size() < 2)
        return;

    Vec3 side;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // Runs from the previous point to the next one; an end point stands in for its missing
        // neighbour.
        const Vec3 heading = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 face = style.facing == RibbonFacing::Up ? Axis::Up : view.GetEye() - point.position;
        // Zero if the heading is zero or points along `face`; the last point's side is then kept.
        const Vec3 across = Math::Normalized(glm::cross(heading, face));
        // Where the path doubles back, as a bouncing ball's does, the ribbon must not twist.
        if (across != Vec3(0))
            side = glm::dot(across, side) < 0 ? -across : across;

        const float outer = point.width / 2;
        // The fade is at least a pixel wide. A width of 2 with softness 0.3 gives 1 outside and
        // 0.7 inside.
        const float inner =
            std::max(0.0f, outer - std::max(outer * style.softness, view.GetPixelSizeAt(point.position)));
        const EffectBatch::PackedColor color = EffectBatch::Pack(point.color, style.additive);
        // Without a colour the vertex is fully transparent, so the ribbon fades out towards it.
        batch.AddVertex({point.position - side * outer});
        batch.AddVertex({point.position - side * inner, color});
        batch.AddVertex({point.position + side * inner, color});
        batch.AddVertex({point.position + side * outer});
    }
    batch.JoinGrid(points.size(), 4);
}

} // namespace Engine
