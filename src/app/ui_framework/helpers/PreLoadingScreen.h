#pragma once

#include "app/ui_framework/screens/UIScreen.h"

namespace Kto::UI {

/// Covers the menu while content that a screen needs is still on its way. Its look is all in its template.
class PreLoadingScreen : public UIScreen {
    DESCRIBE(PreLoadingScreen, (UIScreen))
};

} // namespace Kto::UI
