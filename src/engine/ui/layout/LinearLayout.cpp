/*
 * Measures and places children along one axis, for rows and columns alike. `CollectSlots` refills
 * the shared `_slots` with one entry per item, in the order of `GetItems`, and `ShareOut` then
 * turns wanted lengths into granted ones. Later loops walk items and slots in step, so both must
 * keep the same order and count. Since measuring overwrites `_slots` too, nothing in it outlasts a
 * call.
 */
#include "engine/ui/layout/LinearLayout.h"

namespace Engine {
namespace {

/// An empty text leaves no gap behind.
bool TakesRoom(const Slot& slot) {
    return slot.length > 0 || slot.flex > 0;
}

} // namespace

float LinearLayout::CollectSlots(float innerWidth) {
    _slots.clear();
    for (RectTransform* item : GetItems()) {
        const float flex = item->GetFlex(_orientation);
        const float length = IsRow() ? item->MeasureWidth() : item->MeasureHeight(item->ChooseWidth(innerWidth));
        // Squeezed sideways, a text wraps or shrinks; nothing gives way like that in a column.
        _slots.push_back({length, IsRow() || flex > 0 ? item->GetMinimum(_orientation) : length, flex});
    }
    // One gap fewer than the items that take room: with a spacing of 10, two texts and an empty
    // one give 10. The maximum covers the case where none takes room.
    return _spacing * std::max(static_cast<float>(std::ranges::count_if(_slots, TakesRoom)) - 1, 0.0f);
}

float LinearLayout::MeasureWidth() {
    float width = 0;
    if (IsRow()) {
        // A row's items are measured without the inner width, so 0 will do here.
        const float gaps = CollectSlots(0);
        width = GetWantedLength(_slots) + gaps;
    } else {
        for (RectTransform* item : GetItems())
            width = std::max(width, item->MeasureWidth());
    }
    return width + GetPadding().GetTotal().x;
}

float LinearLayout::MeasureHeight(float width) {
    const Vec2 padding = GetPadding().GetTotal();
    const float gaps = CollectSlots(width - padding.x);
    if (!IsRow())
        return GetWantedLength(_slots) + gaps + padding.y;

    // Heights depend on widths, so the row is shared out first and each item is then measured at
    // the width it would get.
    ShareOut(_slots, width - padding.x - gaps);
    float height = 0;
    auto slot = _slots.begin();
    for (RectTransform* item : GetItems())
        height = std::max(height, item->MeasureHeight(slot++->length));
    return height + padding.y;
}

bool LinearLayout::WantsAllRoom(Orientation axis) {
    // The spacers of a row would fill any height, which is no reason for the row to.
    if (IsRow() && axis == Orientation::Vertical)
        return false;
    // Along the line a flexible item is enough; across it the items are asked themselves.
    return std::ranges::any_of(GetItems(), [&](RectTransform* item) {
        return axis == _orientation ? item->GetFlex(axis) > 0 : item->WantsAllRoom(axis);
    });
}

void LinearLayout::Arrange(const Rect& rect) {
    const Rect inner = GetPadding().Shrink(rect);
    const Vec2 room = inner.GetSize();
    const float gaps = CollectSlots(room.x);
    // What is left once the slots have their lengths: a room of 300 with items of 80 and 100 and a
    // gap of 10 leaves 110, and centring starts the line at 55.
    const float spare = Along(room, _orientation) - gaps - ShareOut(_slots, Along(room, _orientation) - gaps);

    // `start` runs from the top in a column, but the fraction counts from the bottom, so it is
    // turned round.
    float start = spare * (IsRow() ? _align.fraction.x : 1 - _align.fraction.y);
    auto slot = _slots.begin();
    for (RectTransform* item : GetItems()) {
        const float end = start + slot->length;
        const Rect cell = IsRow() ? Rect{{inner.min.x + start, inner.min.y}, {inner.min.x + end, inner.max.y}}
                                  : Rect{{inner.min.x, inner.max.y - end}, {inner.max.x, inner.max.y - start}};
        const Vec2 size = IsRow() ? Vec2{slot->length, item->ChooseHeight(slot->length, room.y)}
                                  : Vec2{item->ChooseWidth(room.x), slot->length};
        item->Place(AlignIn(cell, size, item->GetAnchorOr(_align.fraction)));
        start = TakesRoom(*slot++) ? end + _spacing : end;
    }
}

} // namespace Engine
