/*
 * Gives controls their shared rules for reacting, greying out and catching touches.
 */
#include "engine/ui/controls/Control.h"

#include "engine/ui/layout/Measures.h"
#include "engine/ui/pointer/HitTest.h"

namespace Engine {
namespace {

/// A control that looks smaller than this still catches a fingertip's worth.
constexpr Vec2 SmallestTarget{110};
constexpr Color DisabledTint{0.86f, 0.87f, 0.95f, 1};

} // namespace

bool Control::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && DoGroupsAllowInteraction(GetNode());
}

void Control::Affect(PaintState& state, const Rect&) const {
    // Looks only at the control's own switch, so one that is held back by a group keeps its
    // colours.
    if (!interactable && greysOut) {
        state.greyscale = 1;
        state.tint = state.tint * DisabledTint;
    }
}

TouchResponse Control::RespondToTouch(Vec2 point, const Rect& rect) const {
    // Grows each side that is too short about the centre: 60 by 200 becomes 110 by 200, which adds
    // 25 at the left and at the right.
    const Rect target = AlignIn(rect, glm::max(rect.GetSize(), SmallestTarget), Vec2{0.5f});
    return target.Contains(point) ? TouchResponse::Catch : TouchResponse::Ignore;
}

} // namespace Engine
