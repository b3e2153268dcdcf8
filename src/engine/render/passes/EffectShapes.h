#pragma once

#include "engine/render/cameras/View.h"
#include "engine/render/passes/EffectBatch.h"

#include <span>

namespace Engine {

/// One of the circles between which a round shape's colour is blended.
struct RingBand {
    float radius = 0;
    EffectBatch::PackedColor color{0};
};

/// A round shape in the xz plane of `placement`. A partial one runs clockwise from `startDegrees` past +z.
void AddRing(EffectBatch& batch, const Mat4& placement, std::span<const RingBand> bands, int sides,
             float startDegrees = 0, float arcDegrees = 360);

struct RibbonPoint {
    Vec3 position;
    float width = 0;
    Color color;
};

/// Which way a ribbon shows its face.
enum class RibbonFacing { Camera, Up };
DESCRIBE_ENUM(RibbonFacing, Camera, Up)

struct RibbonStyle {
    RibbonFacing facing = RibbonFacing::Camera;
    /// The share of the width that fades out towards the edges.
    float softness = 0.3f;
    /// 0 covers what is behind, 1 only adds light.
    float additive = 0;

    DESCRIBE(RibbonStyle, (), facing, softness, additive)
};

void AddRibbon(EffectBatch& batch, const View& view, std::span<const RibbonPoint> points, const RibbonStyle& style);

} // namespace Engine
