/*
 * Turns the display's safe area into a margin, once on enabling and again on each display change
 * until disabled.
 */
#include "engine/ui/layout/SafeArea.h"

#include "engine/platform/window/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvases.h"

namespace Engine {

void SafeArea::OnEnable() {
    UiComponent::OnEnable();
    System<Canvases>().OnDisplayChanged.Subscribe(this, &SafeArea::Fit);
    Fit();
}

void SafeArea::OnDisable() {
    UiComponent::OnDisable();
    System<Canvases>().OnDisplayChanged.Unsubscribe(this);
}

void SafeArea::Fit() {
    const Display& display = System<Display>();
    const Rect safe = display.GetSafeArea();
    const Vec2 size{display.GetSize()};
    const float scale = Canvas::GetScaleFactor();
    // Pixels become canvas units. As y grows upwards, a display 2000 high that is safe up to 1900
    // gets a top margin of 100 / 2 = 50 at scale 2.
    GetRectTransform().SetMargin(
        {safe.min.x / scale, (size.y - safe.max.y) / scale, (size.x - safe.max.x) / scale, safe.min.y / scale});
}

} // namespace Engine
