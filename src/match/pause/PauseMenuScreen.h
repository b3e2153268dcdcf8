#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"

namespace Game {

/// Stops time for as long as it is open.
class PauseMenuScreen final : public UIScreen {
public:
    /// Raised once it has closed, with time back at full speed.
    Event<> OnQuit;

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
