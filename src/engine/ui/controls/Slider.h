#pragma once

#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

/// A bar that the player sets, by a tap or by a drag along it. A drag across it scrolls the page instead.
class Slider final : public ProgressBar, public IPointerHandler, public IDragHandler {
public:
    bool interactable = true;

    void OnPointerClick(const PointerEvent& event) override { Follow(event); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override { Follow(event); }

private:
    void Follow(const PointerEvent& event);

    DESCRIBE(Slider, (ProgressBar), interactable)
};

} // namespace Engine
