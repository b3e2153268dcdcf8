#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// What its children have outside its rectangle can be neither seen nor touched.
class ClipMask final : public UiComponent {
public:
    float clipRadius = 0;

    std::optional<float> GetClipRadius() const override { return clipRadius; }
    TouchResponse RespondToTouch(Vec2 point, const Rect& rect) const override {
        return rect.Contains(point) ? TouchResponse::Ignore : TouchResponse::Exclude;
    }

    DESCRIBE(ClipMask, (UiComponent), clipRadius)
};

} // namespace Engine
