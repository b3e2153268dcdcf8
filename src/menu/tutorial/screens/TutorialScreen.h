#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "menu/tutorial/screens/InteractiveStageView.h"
#include "menu/tutorial/screens/TutorialCounterController.h"
#include "menu/tutorial/screens/TutorialDialogController.h"
#include "menu/tutorial/screens/TutorialInstructionController.h"

namespace App {
class GameConfigs;
}

namespace Main {

/// The practice arena's overlay: the card of the lesson at hand, the smash counter and the dialogs. It stays open for
/// the whole tutorial; the tutorial shows and hides its parts.
class TutorialScreen : public UIScreen {
public:
    const Ref<InteractiveStageView>& GetMoveView() const { return interactiveMoveView; }
    const Ref<InteractiveStageView>& GetReleaseView() const { return interactiveReleaseView; }
    const Ref<TutorialDialogController>& GetTutorialDialog() const { return tutorialDialog; }
    const Ref<TutorialCounterController>& GetTutorialCounter() const { return tutorialCounter; }

    /// While a dialog is up it dims the arena and takes every touch.
    void SetInteractionEnabled(bool enabled);

    void Start() override;

protected:
    void OnCreated() override;

private:
    /// For whether a swing is a swipe; the practice has no remote settings in a test of its own.
    Inject<App::GameConfigs> _gameConfigs{this, WhileBound};

    Ref<CanvasGroup> nonInteractiveGroup;
    Ref<Node> nonInteractiveRoot;
    Ref<InteractiveStageView> interactiveMoveView;
    Ref<InteractiveStageView> interactiveReleaseView;
    Ref<Node> tapToContinue;
    Ref<TutorialDialogController> tutorialDialog;
    Ref<TutorialInstructionController> pressToPrepareGroup;
    Ref<TutorialInstructionController> releaseToShootGroup;
    Ref<TutorialCounterController> tutorialCounter;
    Ref<Node> releaseGroup;
    Ref<Node> swipeGroup;

    DESCRIBE(TutorialScreen, (UIScreen), nonInteractiveGroup, nonInteractiveRoot, interactiveMoveView,
             interactiveReleaseView, tapToContinue, tutorialDialog, pressToPrepareGroup, releaseToShootGroup,
             tutorialCounter, releaseGroup, swipeGroup)
};

} // namespace Main
