#pragma once

#include "app/Prelude.h"
#include "engine/platform/window/Display.h"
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
    /// In the canvas's units: how far its middle keeps from the screen's left and right edges, and from its top, so
    /// that what hangs round it is never cut off there or hidden under the bar of buttons. None when 0.
    float edgeMargin = 0;
    float topMargin = 0;

    void SetTarget(const Ref<Node>& node) { target = node; }

protected:
    void MoveTo(Vec2 pixel) override {
        const Vec2 share = Vec2{!constraintX, !constraintY} * Math::Clamp01(smoothFactor);
        WorldFollower::MoveTo(KeepOffTheEdges(glm::mix(GetRectTransform().GetScreenPosition(), pixel, share)));
    }

private:
    /// In pixels from the bottom left.
    Vec2 KeepOffTheEdges(Vec2 pixel) {
        const float scale = GetRectTransform().GetScreenTransform().GetScale();
        const Vec2 screen{System<Display>().GetSize()};
        const float side = edgeMargin * scale;
        // A screen too narrow for the margins keeps it in the middle.
        if (side > 0)
            pixel.x = side * 2 < screen.x ? std::clamp(pixel.x, side, screen.x - side) : screen.x / 2;
        if (topMargin > 0)
            pixel.y = std::min(pixel.y, screen.y - topMargin * scale);
        return pixel;
    }

    DESCRIBE(WorldTargetPin, (WorldFollower), smoothFactor, constraintX, constraintY, edgeMargin, topMargin)
};

} // namespace Kto::UI
