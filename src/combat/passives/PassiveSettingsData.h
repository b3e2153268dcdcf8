#pragma once

#include "engine/Prelude.h"

namespace Combat {

/// How passives work in one kind of match.
struct PassiveSettingsData : Asset {
    /// A combo counts the strokes of the passive's owner alone.
    bool OnlyOwnerComboEnabled = false;

    DESCRIBE(PassiveSettingsData, (Asset), OnlyOwnerComboEnabled)
};

} // namespace Combat
