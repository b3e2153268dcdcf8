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
    const Insets& insets = System<Display>().insets;
    const float scale = Canvas::GetScaleFactor();
    GetRectTransform().SetMargin(
        {insets.left / scale, insets.top / scale, insets.right / scale, insets.bottom / scale});
}

} // namespace Engine
