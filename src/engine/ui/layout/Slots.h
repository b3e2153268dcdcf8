#pragma once

#include <span>

namespace Engine {

/// One child's claim on the length of a row or a column.
struct Slot {
    /// What it asks for, and after `ShareOut` what it gets.
    float length = 0;
    /// The least it can be squeezed to.
    float minimum = 0;
    /// Its weight in the sharing of what the others leave. With any, `length` counts for nothing.
    float flex = 0;
};

/// The length at which every slot gets what it asks for.
float GetWantedLength(std::span<const Slot> slots);

/// Fits the slots into `available` as well as their minimums allow, and returns what they then take together.
float ShareOut(std::span<Slot> slots, float available);

} // namespace Engine
