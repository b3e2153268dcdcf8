/*
 * Shows a card with a header, a text and a button, and raises OnClick once the button has been
 * pressed and the card is hidden.
 */
#include "menu/tutorial/screens/TutorialDialogController.h"

#include "engine/tween/Tweens.h"

namespace Main {

namespace {

constexpr float PopSeconds = 0.125f;
constexpr float PanelDelay = 0.1f;

} // namespace

void TutorialDialogController::Awake() {
    button->OnClick.Subscribe(this, &TutorialDialogController::Continue);
}

void TutorialDialogController::Continue() {
    // Hidden before the event, so that a listener may call Show() at once and the new card stays
    // up.
    GetNode().SetActive(false);
    OnClick.Raise();
}

// Time may be slowed for the ball behind it; the dialog keeps its own pace.
void TutorialDialogController::Show(const TutorialDialogData& data) {
    GetNode().SetActive(true);
    const Ref<Node> buttonNode = &button->GetNode();
    // Zero scale hides the button through its delay.
    buttonNode->SetLocalScale(Vec3{0});
    Tweens::Scale(buttonNode, 1.0f, PopSeconds).SetDelay(buttonDelay).SetUnscaled().SetEase(Ease::OutBack);
    panelRoot->SetLocalScale(Vec3{0});
    Tweens::Scale(panelRoot, 1.0f, PopSeconds).SetDelay(PanelDelay).SetUnscaled().SetEase(Ease::OutBack);
    headerText->SetText(data.Header);
    descriptionText->SetText(data.Description);
}

} // namespace Main
