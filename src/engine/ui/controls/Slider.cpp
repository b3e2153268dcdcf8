#include "engine/ui/controls/Slider.h"

#include "engine/ui/pointer/HitTest.h"

namespace Engine {

bool Slider::WantsDrag(const PointerEvent& event) const {
    return interactable && GetMainAxis(event.position - event.pressPosition) == GetOrientation();
}

float Slider::Constrain(float value) const {
    if (!wholeNumbers)
        return value;
    // The nearest whole number that the range holds; a range without one keeps its lower end.
    const float lowest = std::ceil(GetMinValue());
    const float highest = std::floor(GetMaxValue());
    if (lowest > highest)
        return GetMinValue();
    return std::clamp(std::round(value), lowest, highest);
}

void Slider::Follow(const PointerEvent& event) {
    if (interactable && DoGroupsAllowInteraction(GetNode()))
        SetProgress(GetProgressAt(event.position));
}

} // namespace Engine
