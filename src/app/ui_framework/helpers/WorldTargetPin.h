#pragma once

#include "app/Prelude.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/effects/WorldFollower.h"

namespace Kto::UI {

/// A `WorldFollower` that can trail behind its target, and keep to one axis.
class WorldTargetPin : public WorldFollower {
public:
    /// The share of the remaining way that it covers each frame.
    float smoothFactor = 1;
    bool constraintX = false;
    bool constraintY = false;

    void SetTarget(const Ref<Node>& node) { target = node; }
    void SetCamera(const Ref<Camera>& viewer) { camera = viewer; }

protected:
    void MoveTo(Vec2 pixel) override {
        const Vec2 share = Vec2{!constraintX, !constraintY} * Math::Clamp01(smoothFactor);
        WorldFollower::MoveTo(glm::mix(GetRectTransform().GetScreenPosition(), pixel, share));
    }

    DESCRIBE(WorldTargetPin, (WorldFollower), smoothFactor, constraintX, constraintY)
};

} // namespace Kto::UI
