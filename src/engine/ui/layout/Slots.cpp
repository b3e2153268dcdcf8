/*
 * Does the arithmetic of dividing a line among slots, first to find the length they want, then to
 * fit them into a given one.
 */
#include "engine/ui/layout/Slots.h"

#include "engine/base/Math.h"

namespace Engine {

float GetWantedLength(std::span<const Slot> slots) {
    float rigid = 0;
    float weight = 0;
    float lengthPerWeight = 0;
    for (const Slot& slot : slots) {
        if (slot.flex > 0) {
            weight += slot.flex;
            // The neediest slot sets the rate for all: wants of 50 at flex 1 and 60 at flex 2 give
            // max(50, 30) = 50 per weight, so 150 above the minimums.
            lengthPerWeight = std::max(lengthPerWeight, (slot.length - slot.minimum) / slot.flex);
        }
        rigid += slot.flex > 0 ? slot.minimum : slot.length;
    }
    return rigid + weight * lengthPerWeight;
}

float ShareOut(std::span<Slot> slots, float available) {
    float spare = available;
    float weight = 0;
    float slack = 0;
    for (Slot& slot : slots) {
        if (slot.flex > 0)
            slot.length = slot.minimum;
        spare -= slot.length;
        weight += slot.flex;
        slack += slot.length - slot.minimum;
    }

    float total = 0;
    for (Slot& slot : slots) {
        // Spare room goes out by weight. A shortage is taken in proportion to what each can lose:
        // 100 and 60 with minimums of 50 and 60, in a room of 140, lack 20 of a slack of 50, so
        // the first drops to 80.
        if (spare > 0 && weight > 0)
            slot.length += spare * slot.flex / weight;
        else if (spare < 0 && slack > 0)
            slot.length = Math::Lerp(slot.length, slot.minimum, -spare / slack);
        total += slot.length;
    }
    return total;
}

} // namespace Engine
