/*
 * Drops the close button's listeners before closing, so further presses do nothing.
 */
#include "menu/leagues/screens/LeagueScreen.h"

namespace Main {

void LeagueScreen::CloseGraphScreen() {
    closeButton->OnClick.Clear();
    Close();
}

} // namespace Main
