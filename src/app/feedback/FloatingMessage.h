#pragma once

#include "app/Prelude.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace App {

/// Switches the group on, fades it in as it rises from its anchor, fades it out and switches it off. Starts over if it
/// is under way.
Tween PlayFloatingMessage(const Ref<CanvasGroup>& message, float rise);

} // namespace App
