#include "menu/tutorial/screens/TutorialScreen.h"

#include "match/input/PlayerInputData.h"

namespace Main {

void TutorialScreen::OnCreated() {
    for (const Ref<Node>& part :
         {Ref<Node>{&interactiveMoveView->GetNode()}, Ref<Node>{&interactiveReleaseView->GetNode()}, tapToContinue,
          Ref<Node>{&tutorialDialog->GetNode()}, releaseGroup, swipeGroup})
        part->SetActive(false);
    pressToPrepareGroup->Hide();
    releaseToShootGroup->Hide();
    tutorialCounter->Hide();
}

// The player may have switched to swipes in the settings: the release lesson shows the gesture that is in use.
void TutorialScreen::Start() {
    const bool swipes = Game::PlayerInputData::IsSwipeEnabled(_gameConfigs.Get());
    releaseGroup->SetActive(!swipes);
    swipeGroup->SetActive(swipes);
}

void TutorialScreen::SetInteractionEnabled(bool enabled) {
    nonInteractiveRoot->SetActive(enabled);
    nonInteractiveGroup->blocksTouches = enabled;
    nonInteractiveGroup->interactable = enabled;
}

} // namespace Main
