/*
 * Declares the button that shows the saved mode's title; the click is wired in `Awake`, the save's
 * event in `OnReady`.
 */
#pragma once

#include "app/shell/saves/PlayerSave.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "engine/ui/Ui.h"
#include "world/modes/ModeData.h"

namespace Main {

/// Names the selected mode, and opens the mode selector.
class ModeButtonController final : public Component, public IInjectionReady {
public:
    void Awake() override;
    void OnReady() override;
    void OnDestroy() override;

private:
    // Runs once from `OnReady`, as no event announces the mode already selected, then at each
    // change.
    void Refresh();

    Inject<UIFrame> _uiFrame{this};
    Inject<const Game::ModeDatabase> _modeDatabase{this};
    Inject<PlayerSave> _playerSave{this};

    Ref<Button> button;
    Ref<Label> titleText;

    DESCRIBE(ModeButtonController, (Component), button, titleText)
};

} // namespace Main
