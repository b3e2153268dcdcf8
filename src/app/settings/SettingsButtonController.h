/*
 * Subscribes to its button on `Awake` and has the injected frame open the settings screen at each
 * click, so the frame is not touched before then.
 */
#pragma once

#include "app/settings/SettingsMenuScreen.h"
#include "app/ui_framework/screens/UIFrame.h"

namespace Kto::Settings {

/// Opens the settings: "screens/parts/SettingsButton".
class SettingsButtonController : public Component {
public:
    void Awake() override {
        _button->OnClick.Subscribe(this, [this] { _uiFrame->Open<SettingsMenuScreen>(); });
    }

private:
    Inject<UIFrame> _uiFrame{this};
    Ref<Button> _button;

    DESCRIBE(SettingsButtonController, (Component), _button)
};

} // namespace Kto::Settings
