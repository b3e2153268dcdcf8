#pragma once

#include "app/ui_framework/screens/UIScreen.h"

namespace Game {

/// Open for as long as the ball is played. The components in its template do all the work.
class HudScreen final : public UIScreen {
    DESCRIBE(HudScreen, (UIScreen))
};

} // namespace Game
