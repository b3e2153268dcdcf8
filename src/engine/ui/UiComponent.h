#pragma once

#include "engine/render/draw2d/Affine2.h"
#include "engine/render/draw2d/Shapes.h"
#include "engine/scene/Node.h"

#include <optional>

namespace Engine {

class DrawList2D;
class RectTransform;

/// How a rectangle is drawn, which it hands down to its children.
struct PaintState {
    /// From the rectangle's own space to pixels.
    Affine2 transform;
    Color tint;
    float greyscale = 0;

    void ScaleAbout(Vec2 point, float factor) {
        transform = transform * Affine2::From(point * (1 - factor), 0, Vec2{factor});
    }
    Brush ToBrush() const { return {.tint = tint, .greyscale = greyscale}; }
};

/// What a component says to a touch at some point.
enum class TouchResponse {
    Ignore,
    /// The touch lands here, unless a child catches it.
    Catch,
    /// Neither this rectangle nor any of its children can be touched there.
    Exclude,
};

/// A component that has a say in how its node's rectangle is drawn and touched. Disabled, it has none. Points and
/// rectangles are in the node's own space.
class UiComponent : public Component {
public:
    /// Added to the node if it has none.
    RectTransform& GetRectTransform() const;

    /// Changes how the rectangle and all below it look, but not where they can be touched.
    virtual void Affect(PaintState& /*state*/, const Rect& /*rect*/) const {}
    /// Draws beneath the children. The list's transform and brush are set.
    virtual void Draw(DrawList2D& /*list*/, const Rect& /*rect*/) {}
    /// The corner radius, if what is outside the rectangle is to be cut off its children.
    virtual std::optional<float> GetClipRadius() const { return std::nullopt; }
    virtual TouchResponse RespondToTouch(Vec2 /*point*/, const Rect& /*rect*/) const { return TouchResponse::Ignore; }

    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Ref<RectTransform> _rectTransform;

    DESCRIBE(UiComponent, (Component))
};

} // namespace Engine
