#pragma once

#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

/// Makes the `<link>`s of the label on its node answer to taps. The rest of the text lets touches through.
class TextLinks final : public UiComponent, public IPointerHandler {
public:
    /// With the link's id.
    Event<const std::string&> OnLinkClicked;

    TouchResponse RespondToTouch(Vec2 point, const Rect& rect) const override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    const PlacedLink* FindLink(Vec2 point) const;

    DESCRIBE(TextLinks, (UiComponent))
};

} // namespace Engine
