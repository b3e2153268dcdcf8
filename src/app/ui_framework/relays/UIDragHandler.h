#pragma once

#include "app/Prelude.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Shop::UI {

/// Passes on the drags that land on its rectangle, for those who would rather subscribe than be a drag handler.
class UIDragHandler final : public Component, public IDragHandler {
public:
    Event<const PointerEvent&> OnBeginDragEvent;
    Event<const PointerEvent&> OnEndDragEvent;
    Event<const PointerEvent&> OnDragEvent;

    void OnBeginDrag(const PointerEvent& event) override { OnBeginDragEvent.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { OnEndDragEvent.Raise(event); }
    void OnDrag(const PointerEvent& event) override { OnDragEvent.Raise(event); }

    DESCRIBE(UIDragHandler, (Component))
};

} // namespace Shop::UI
