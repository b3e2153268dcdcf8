#pragma once

#include "engine/base/Object.h"
#include "engine/data/Describe.h"

namespace Engine {

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};
DESCRIBE_ENUM(HapticPreset, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
              RigidImpact, SoftImpact)

/// The device's vibration; `System<Haptics>()`. A desktop has none, so each pulse is noted in the outbox "haptics".
class Haptics : public Object {
public:
    void Play(HapticPreset preset) const;

    /// The player's switch for all pulses.
    bool isEnabled = true;
};

} // namespace Engine
