#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/render/Drawable.h"
#include "engine/render/passes/EffectShapes.h"

namespace Engine {

/// A ribbon along the way that its node has lately come. Switching the node off clears it.
class TrailRenderer : public Drawable, public RibbonStyle {
public:
    /// The seconds that a stretch lasts.
    float time = 0.3f;
    float width = 0.5f;
    /// These two run from the head, at 0, to the tail.
    Curve widthCurve = Curve::Linear(0, 1, 1, 0);
    Gradient colors;
    Color tint;
    /// How far the node moves before the ribbon gets another joint.
    float spacing = 0.15f;
    bool emitting = true;

    /// For after a jump that should leave no streak.
    void Clear() { _joints.clear(); }
    std::size_t GetJointCount() const { return _joints.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawQueue& queue) const override;

    DESCRIBE(TrailRenderer, (Drawable, RibbonStyle), time, width, widthCurve, colors, tint, spacing, emitting)

private:
    struct Joint {
        Vec3 position;
        float age = 0;
    };

    void Step();
    void Extend(Vec3 head);

    /// Oldest first.
    std::vector<Joint> _joints;
    bool _wasEmitting = false;
    mutable std::vector<RibbonPoint> _points;
};

} // namespace Engine
