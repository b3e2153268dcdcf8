#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/Measurable.h"

#include <ranges>

namespace Engine {

/// Places the children of its rectangle, and makes the rectangle fit them where it has no size of its own.
class Layout : public UiComponent, public Measurable {
public:
    /// Calls `RectTransform::Place` on each item.
    virtual void Arrange(const Rect& rect) = 0;

    const Edges& GetPadding() const { return _padding; }

protected:
    /// The children that are its to place.
    auto GetItems() const {
        return GetRectTransform().GetChildren() |
               std::views::filter([](const RectTransform* child) { return !child->IsFloating(); });
    }

private:
    Edges _padding;

    DESCRIBE(Layout, (UiComponent), _padding)
};

} // namespace Engine
