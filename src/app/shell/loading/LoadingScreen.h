#pragma once

#include "app/ui_framework/screens/UIScreen.h"

namespace App {

/// Covers a scene while it waits for something: "screens/Loading".
class LoadingScreen : public UIScreen {
    DESCRIBE(LoadingScreen, (UIScreen))
};

} // namespace App
