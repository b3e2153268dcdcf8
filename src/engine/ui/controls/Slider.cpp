#include "engine/ui/controls/Slider.h"

#include "engine/ui/pointer/HitTest.h"

namespace Engine {

bool Slider::WantsDrag(const PointerEvent& event) const {
    return interactable && GetMainAxis(event.position - event.pressPosition) == GetOrientation();
}

void Slider::Follow(const PointerEvent& event) {
    if (interactable && DoGroupsAllowInteraction(GetNode()))
        SetProgress(GetProgressAt(event.position));
}

} // namespace Engine
