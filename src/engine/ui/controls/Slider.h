#pragma once

#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

/// A bar that the player sets, by a tap or by a drag along it. A drag across it scrolls the page instead.
class Slider final : public ProgressBar, public IPointerHandler, public IDragHandler {
public:
    bool interactable = true;
    /// Takes only whole numbers within the range, the nearest to where it is set: a count, never 2.6 of something.
    bool wholeNumbers = false;

    void OnPointerClick(const PointerEvent& event) override { Follow(event); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override { Follow(event); }

protected:
    float Constrain(float value) const override;

private:
    void Follow(const PointerEvent& event);

    DESCRIBE(Slider, (ProgressBar), interactable, wholeNumbers)
};

} // namespace Engine
