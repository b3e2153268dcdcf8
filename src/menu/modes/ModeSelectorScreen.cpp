#include "menu/modes/ModeSelectorScreen.h"

namespace Main {

void ModeSelectorScreen::Refresh() {}

void ModeSelectorScreen::CheckAllNew() {}

} // namespace Main
