#pragma once

#include "app/Prelude.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Shop::UI {

/// Passes on the presses that land on its rectangle, for those who would rather subscribe than be a pointer handler.
class UIPointerHandler final : public Component, public IPointerHandler {
public:
    Event<const PointerEvent&> OnPointerDownEvent;
    Event<const PointerEvent&> OnPointerUpEvent;
    Event<const PointerEvent&> OnPointerClickEvent;

    void OnPointerDown(const PointerEvent& event) override { OnPointerDownEvent.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { OnPointerUpEvent.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { OnPointerClickEvent.Raise(event); }

    DESCRIBE(UIPointerHandler, (Component))
};

} // namespace Shop::UI
