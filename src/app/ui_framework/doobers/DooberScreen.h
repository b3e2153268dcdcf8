#pragma once

#include "app/ui_framework/screens/UIScreen.h"

namespace Kto::UI {

/// Gives a `DooberPanel` its place among a frame's screens: "screens/Doobers".
class DooberScreen : public UIScreen {
    DESCRIBE(DooberScreen, (UIScreen))
};

} // namespace Kto::UI
