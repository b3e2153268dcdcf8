#pragma once

#include "app/Prelude.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Kto::UiFramework {

/// Catches the touches that land anywhere on its rectangle and does nothing with them, so that they reach nothing
/// beneath. The frame gives one to each full screen.
class TouchShield final : public Component, public IPointerHandler {
    DESCRIBE(TouchShield, (Component))
};

} // namespace Kto::UiFramework
