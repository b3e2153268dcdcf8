/*
 * Subscribes to the button in Awake; each click asks the frame to open the pause menu, and that
 * screen itself sees to the time.
 */
#pragma once

#include "app/ui_framework/screens/UIFrame.h"
#include "match_modes/pause/PauseMenuScreen.h"

namespace Game {

/// Opens the pause menu.
class PauseButtonController final : public Component {
public:
    void Awake() override {
        _button->OnClick.Subscribe(this, [this] { _uiFrame->Open<PauseMenuScreen>(); });
    }

private:
    Inject<UIFrame> _uiFrame{this};

    Ref<Button> _button;

    DESCRIBE(PauseButtonController, (Component), _button)
};

} // namespace Game
