#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "match/modes/MatchScreens.h"

namespace Game {

/// Stops time for as long as it is open.
class PauseMenuScreen final : public UIScreen, public IPauseScreen {
private:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

    void Quit();

    Ref<Button> _resumeButton;
    Ref<Button> _quitButton;

    DESCRIBE(PauseMenuScreen, (UIScreen), _resumeButton, _quitButton)
};

} // namespace Game
