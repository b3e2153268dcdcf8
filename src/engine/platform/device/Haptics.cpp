/*
 * Appends a pulse to the outbox with its time and preset name, unless pulses are off or the preset
 * is `None`.
 */
#include "engine/platform/device/Haptics.h"

#include "engine/base/Clock.h"
#include "engine/platform/storage/Outbox.h"

namespace Engine {

void Haptics::Play(HapticPreset preset) const {
    if (isEnabled && preset != HapticPreset::None)
        Outbox::Append("haptics", {{"time", Clock::GetUnixTime()}, {"preset", EnumName(preset)}});
}

} // namespace Engine
