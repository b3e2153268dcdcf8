/*
 * Listens to the screens that the frame opens, and closes the settings if the new screen is a
 * TipsScreen and the settings are open at that moment.
 */
#include "menu/transitions/SettingsMenuAutoClose.h"

#include "app/settings/SettingsMenuScreen.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "menu/tips/TipsScreen.h"

namespace Main {

void SettingsMenuAutoClose::Start() {
    _uiFrame->OnOpened.Subscribe(this, &SettingsMenuAutoClose::OnScreenOpened);
}

void SettingsMenuAutoClose::OnScreenOpened(UIScreen& screen) {
    using Kto::Settings::SettingsMenuScreen;
    if (dynamic_cast<TipsScreen*>(&screen) && _uiFrame->IsOpened<SettingsMenuScreen>())
        _uiFrame->Close<SettingsMenuScreen>();
}

} // namespace Main
