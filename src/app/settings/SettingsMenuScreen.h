#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Popup.h"

namespace Kto::Settings {

/// The settings popup, "screens/Settings". Each of its widgets looks after itself.
class SettingsMenuScreen : public UIScreen {
    void OnCreated() override {
        _closeButton->OnClick.Subscribe(this, [this] { CloseAsync().Forget(); });
    }
    Task<> OnClosedAsync() override { return _popup->PlayExit(); }

    Ref<Popup> _popup;
    Ref<Button> _closeButton;

    DESCRIBE(SettingsMenuScreen, (UIScreen), _popup, _closeButton)
};

} // namespace Kto::Settings
