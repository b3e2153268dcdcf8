#pragma once

#include "app/Prelude.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "menu/tutorial/TutorialDialogData.h"

namespace Main {

/// A speech card between lessons, with a button that the player has to press to go on. It hides itself first.
class TutorialDialogController : public Component {
public:
    Event<> OnClick;

    /// Pops the card in, and its button a moment later so that it is not pressed unread.
    void Show(const TutorialDialogData& data);

    void Awake() override;

private:
    void Continue();

    Ref<Node> panelRoot;
    Ref<Button> button;
    float buttonDelay = 0.6f;
    Ref<Label> headerText;
    Ref<Label> descriptionText;

    DESCRIBE(TutorialDialogController, (Component), panelRoot, button, buttonDelay, headerText, descriptionText)
};

} // namespace Main
