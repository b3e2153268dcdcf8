#pragma once

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/Slots.h"

namespace Engine {

/// Lines its children up, left to right or top to bottom. Those that fill, or have a `flex`, share what the others
/// leave; a child's own `anchor` overrides `align` across the line.
class LinearLayout : public Layout {
public:
    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    bool WantsAllRoom(Orientation axis) override;
    void Arrange(const Rect& rect) override;

protected:
    explicit LinearLayout(Orientation orientation) : _orientation(orientation) {}

private:
    bool IsRow() const { return _orientation == Orientation::Horizontal; }
    /// Fills `_slots` with what the items ask for, and returns the length of the gaps between them.
    float CollectSlots(float innerWidth);

    Orientation _orientation;
    float _spacing = 0;
    Alignment _align;
    std::vector<Slot> _slots;

    DESCRIBE(LinearLayout, (Layout), _spacing, _align)
};

class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(Orientation::Horizontal) {}

    DESCRIBE(RowLayout, (LinearLayout))
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(Orientation::Vertical) {}

    DESCRIBE(ColumnLayout, (LinearLayout))
};

} // namespace Engine
