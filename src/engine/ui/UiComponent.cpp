/*
 * Finds the node's rectangle on first use and keeps it, and has that rectangle look for its parts
 * again when a component is enabled or disabled.
 */
#include "engine/ui/UiComponent.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform& UiComponent::GetRectTransform() const {
    if (!_rectTransform)
        _rectTransform = GetNode().GetOrAddComponent<RectTransform>();
    return *_rectTransform;
}

void UiComponent::OnEnable() {
    GetRectTransform().InvalidateParts();
}

void UiComponent::OnDisable() {
    GetRectTransform().InvalidateParts();
}

} // namespace Engine
