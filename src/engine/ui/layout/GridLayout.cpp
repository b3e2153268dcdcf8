/*
 * Lays children out in a grid of equal cells. Measuring the height and arranging both go through
 * `Divide`, which settles the columns, then the cell width, then the cell height. The height
 * reported for a width therefore fits the rows that `Arrange` builds at that width. No result is
 * kept between calls.
 */
#include "engine/ui/layout/GridLayout.h"

namespace Engine {

float GridLayout::MeasureCellWidth() {
    if (_cellSize.x > 0)
        return _cellSize.x;
    float widest = 1;
    for (RectTransform* item : GetItems())
        widest = std::max(widest, item->MeasureWidth());
    return widest;
}

Vec2 GridLayout::GetBlockSize(Vec2 cellSize, Vec2 counts) const {
    // Each cell brings one spacing and the last is taken off again: three cells of 100 with a
    // spacing of 10 give 110 * 3 - 10 = 320.
    return glm::max((cellSize + _spacing) * counts - _spacing, Vec2{0});
}

float GridLayout::GetHeight(const Cells& cells) const {
    // Rounds up, so 7 items in 3 columns make (7 + 2) / 3 = 3 rows. `columns` must not be 0, which
    // `Divide` sees to.
    const int rows = (cells.count + cells.columns - 1) / cells.columns;
    return GetBlockSize(cells.size, {1, rows}).y;
}

GridLayout::Cells GridLayout::Divide(float innerWidth) {
    Cells cells{static_cast<int>(std::ranges::distance(GetItems())), _columns, {MeasureCellWidth(), _cellSize.y}};
    // The extra spacing stands for the gap the last column lacks: a width of 320 with cells of 100
    // and gaps of 10 gives 330.01 / 110, so 3 columns. The 0.01 keeps rounding from dropping a
    // column that fits exactly.
    if (_columns <= 0)
        cells.columns = std::max(static_cast<int>((innerWidth + _spacing.x + 0.01f) / (cells.size.x + _spacing.x)), 1);
    else if (_cellSize.x <= 0)
        cells.size.x = (innerWidth + _spacing.x) / static_cast<float>(_columns) - _spacing.x;

    // Has to follow the choice of width, since an item's height depends on the width it gets.
    if (_cellSize.y <= 0) {
        for (RectTransform* item : GetItems())
            cells.size.y = std::max(cells.size.y, item->MeasureHeight(item->ChooseWidth(cells.size.x)));
    }
    return cells;
}

float GridLayout::MeasureWidth() {
    return GetBlockSize(Vec2{MeasureCellWidth()}, {std::max(_columns, 1), 1}).x + GetPadding().GetTotal().x;
}

float GridLayout::MeasureHeight(float width) {
    const Vec2 padding = GetPadding().GetTotal();
    return GetHeight(Divide(width - padding.x)) + padding.y;
}

bool GridLayout::WantsAllRoom(Orientation axis) {
    return axis == Orientation::Horizontal && (_columns <= 0 || _cellSize.x <= 0);
}

void GridLayout::Arrange(const Rect& rect) {
    const Rect inner = GetPadding().Shrink(rect);
    const Cells cells = Divide(inner.GetSize().x);
    const Rect block = AlignIn(inner, {inner.GetSize().x, GetHeight(cells)}, _align.fraction);
    const Vec2 step = cells.size + _spacing;

    int index = 0;
    for (RectTransform* item : GetItems()) {
        const int row = index / cells.columns;
        // With 7 items in 3 columns, the last row gets min(7 - 6, 3) = 1 and is aligned as a line
        // of one.
        const int inThisRow = std::min(cells.count - row * cells.columns, cells.columns);
        const Rect line = AlignIn(block, GetBlockSize(cells.size, {inThisRow, 1}), {_align.fraction.x, 1});
        // Rows count downwards while y grows upwards, hence the minus.
        const Vec2 corner = line.min + step * Vec2{index++ % cells.columns, -row};
        const float width = item->ChooseWidth(cells.size.x);
        const Vec2 size{width, item->ChooseHeight(width, cells.size.y)};
        item->Place(AlignIn({corner, corner + cells.size}, size, item->GetAnchorOr(Vec2{0.5f})));
    }
}

} // namespace Engine
