#pragma once

#include "app/ui_framework/screens/UIScreen.h"

namespace Game {

/// Shown while the player is down and will come back by themselves.
class RespawnScreen final : public UIScreen {
    DESCRIBE(RespawnScreen, (UIScreen))
};

} // namespace Game
