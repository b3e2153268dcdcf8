/*
 * Animates a popup in and takes it down again. `Construct` has to come first, because `Close`
 * announces itself on the signal bus fetched there.
 */
#include "framework/popups/VornPopup.h"

#include "engine/ui/UiTweens.h"

namespace VornGames::Framework::Popup {

void VornPopup::Construct(DiContainer& container) {
    _signalBus = container.Resolve<SignalBus>();
    Init(container);
}

void VornPopup::Show(float duration) {
    constexpr float FadeSeconds = 0.2f;
    const Ref<Node> content = popupContent ? Ref<Node>{popupContent} : &GetNode();
    content->SetLocalScale(Vec3{0.001f});
    Tweens::Scale(content, Vec3{1}, duration).SetEase(Ease::OutBack);
    if (background) {
        // Read before it is cleared, as it is the value to fade back to: a background at 0.6 goes
        // to 0 and returns to 0.6.
        const float alpha = background->color.a;
        background->SetAlpha(0);
        Tweens::Fade(background, alpha, FadeSeconds).SetEase(Ease::OutSine);
    }
}

void VornPopup::Close() {
    // Fired while the popup still exists, so that listeners can use the reference in the signal.
    _signalBus->Fire(VornPopupOnCloseSignal{this});
    GetNode().DestroyNow();
}

} // namespace VornGames::Framework::Popup
