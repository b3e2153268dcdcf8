#pragma once

#include "app/Prelude.h"

namespace Engine {
class Label;
}

namespace Events::SeasonPass::SeasonPassUtils {

/// Writes the time left until `endDateSec` (Unix seconds, on the device's clock) into `text` once a second, in at
/// most three units, and calls `onCompleted` once it has run out. A cancelled `token`, or a text that is gone, ends
/// it quietly. Returns at once.
void StartTimer(Ref<Engine::Label> text, std::int64_t endDateSec, std::function<void()> onCompleted,
                CancellationToken token);

} // namespace Events::SeasonPass::SeasonPassUtils
