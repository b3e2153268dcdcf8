#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

/// Something that the player operates. It catches the touches on its rectangle, whether or not it reacts to them.
class Control : public UiComponent, public IPointerHandler {
public:
    /// When off it is greyed, unless `greysOut` is off too.
    bool interactable = true;
    bool greysOut = true;

    /// It is running, and neither it nor a group above it is switched off.
    bool IsInteractable() const;

    void Affect(PaintState& state, const Rect& rect) const override;
    TouchResponse RespondToTouch(Vec2 point, const Rect& rect) const override;

    DESCRIBE(Control, (UiComponent), interactable, greysOut)
};

} // namespace Engine
