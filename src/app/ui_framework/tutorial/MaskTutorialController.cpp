#include "app/ui_framework/tutorial/MaskTutorialController.h"

namespace Main {

void MaskTutorialController::FitTo(RectTransform& target, bool showFinger, Vec2 fingerOffset) {
    _target = &target;
    _fingerOffset = fingerOffset;
    unmask->target = _target;
    finger->GetNode().SetActive(showFinger);
    PlaceFinger();
}

// The control may still be moving in, scrolling or being laid out: the hole follows it by itself, the finger here.
void MaskTutorialController::LateUpdate() {
    PlaceFinger();
}

void MaskTutorialController::PlaceFinger() {
    if (!_target || !finger->GetNode().IsActive())
        return;
    finger->SetScreenPosition(_target->GetScreenPosition());
    if (glm::dot(_fingerOffset, _fingerOffset) >= 1e-10f)
        finger->SetAnchoredPosition(finger->GetAnchoredPosition() + _fingerOffset);
}

} // namespace Main
