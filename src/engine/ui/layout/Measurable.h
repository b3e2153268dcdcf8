#pragma once

#include "engine/ui/layout/Measures.h"

namespace Engine {

/// Content that gives its rectangle a size where none is set: a text, a picture, a layout. When its needs change it
/// calls `RectTransform::InvalidateLayout`.
class Measurable {
public:
    virtual ~Measurable() = default;

    virtual float MeasureWidth() = 0;
    virtual float MeasureHeight(float width) = 0;
    /// Whether it would rather have all the room there is on that axis.
    virtual bool WantsAllRoom(Orientation /*axis*/) { return false; }
};

} // namespace Engine
