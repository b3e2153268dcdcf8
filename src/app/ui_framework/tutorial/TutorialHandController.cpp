/*
 * Runs the press as an endless routine between enable and disable, while LateUpdate moves the
 * pivot separately from it.
 */
#include "app/ui_framework/tutorial/TutorialHandController.h"

#include "engine/tween/Tweens.h"

namespace Shop::UI {

void TutorialHandController::OnEnable() {
    // A disable in the middle of a press leaves the hand scaled down, so each start sets it back
    // to full size.
    handImage->GetNode().SetLocalScale(Vec3{1});
    StartRoutine(Animate());
}

void TutorialHandController::OnDisable() {
    StopAllRoutines();
    _tween.Kill();
}

Routine TutorialHandController::Animate() {
    const Ref<Node> hand = &handImage->GetNode();
    while (true) {
        _tween.Kill();
        _tween = Tweens::Scale(hand, tapScale, tapDuration).SetEase(Ease::InSine);
        // The tap shows halfway through the sinking: with tapDuration 0.4 the sprite changes at
        // 0.2 seconds and the lift starts at 0.4.
        co_await Wait::Seconds(tapDuration * 0.5);
        if (tapSprite)
            handImage->SetSprite(tapSprite);
        if (tapObject)
            tapObject->SetActive(true);
        co_await Wait::Seconds(tapDuration * 0.5);
        _tween.Kill();
        _tween = Tweens::Scale(hand, 1.0f, tapDuration).SetEase(Ease::OutSine);
        if (hoverSprite)
            handImage->SetSprite(hoverSprite);
        co_await Wait::Seconds(hoverDuration);
    }
}

void TutorialHandController::LateUpdate() {
    if (follow && followTarget)
        pivot->SetPosition(followTarget->GetPosition());
}

} // namespace Shop::UI
