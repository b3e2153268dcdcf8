#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Puts its children in equal cells, row by row from the top. `align` places the block, and a last row that is short.
class GridLayout final : public Layout {
public:
    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    bool WantsAllRoom(Orientation axis) override;
    void Arrange(const Rect& rect) override;

private:
    struct Cells {
        int count = 0;
        int columns = 1;
        Vec2 size;
    };

    float MeasureCellWidth();
    Cells Divide(float innerWidth);
    /// The size of that many cells side by side and above each other.
    Vec2 GetBlockSize(Vec2 cellSize, Vec2 counts) const;
    float GetHeight(const Cells& cells) const;

    /// With 0, as many as fit.
    int _columns = 0;
    /// A width of 0 shares the row among the columns, or is that of the widest child; a height of 0 is the tallest's.
    Vec2 _cellSize;
    Vec2 _spacing;
    Alignment _align{{0.5f, 1}};

    DESCRIBE(GridLayout, (Layout), _columns, _cellSize, _spacing, _align)
};

} // namespace Engine
