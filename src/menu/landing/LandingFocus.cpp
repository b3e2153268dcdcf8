/*
 * Both calls reach the main menu screen through the UI frame; while that screen is not open, the
 * position is empty and the focus change is dropped.
 */
#include "menu/landing/LandingFocus.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "menu/landing/MainMenuScreen.h"

namespace Main {

std::optional<Vec3> LandingFocus::GetTrophyRoadButtonPosition() const {
    if (!_uiFrame->IsOpened<MainMenuScreen>())
        return std::nullopt;
    return _uiFrame->Get<MainMenuScreen>()->GetTrophyRoadButton().GetPosition();
}

void LandingFocus::SetFocusBackground(bool shown) {
    if (_uiFrame->IsOpened<MainMenuScreen>())
        _uiFrame->Get<MainMenuScreen>()->GetFocusBackground().SetActive(shown);
}

} // namespace Main
