#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Fades its rectangle with all below it, and switches their controls or their touches off.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    /// When off, controls still catch touches but do not react. They keep their looks.
    bool interactable = true;
    /// When off, or when the group has faded out altogether, touches pass through.
    bool blocksTouches = true;

    void Affect(PaintState& state, const Rect&) const override { state.tint.a *= Math::Clamp01(alpha); }
    TouchResponse RespondToTouch(Vec2, const Rect&) const override {
        return blocksTouches && alpha > 0 ? TouchResponse::Ignore : TouchResponse::Exclude;
    }

    DESCRIBE(CanvasGroup, (UiComponent), alpha, interactable, blocksTouches)
};

} // namespace Engine
