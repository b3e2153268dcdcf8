/*
 * Fetches the navigation bar from the frame at each call, so no rect is kept here.
 */
#include "menu/navigation/NavbarGearTab.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "menu/navigation/NavbarScreen.h"

namespace Main {

RectTransform& NavbarGearTab::GetGearTabRect() const {
    return _uiFrame->Get<NavbarScreen>()->GetGearTabRect();
}

} // namespace Main
