#pragma once

#include "combat/difficulty/DifficultyLevelSettingsData.h"
#include "core/Prelude.h"

namespace Combat {

class GearUtility;

/// Says how hard an opponent will be for the player as they are geared now.
class DifficultyLevelService : public Object {
public:
    /// The harder of what its health and its attack say. Throws if either is missing.
    DifficultyLevel GetDifficultyLevel(const OrderedMap<const StatData*, float>& opponentStats) const;

private:
    DifficultyLevel GetLevelOfRatio(const StatData* stat, float ratio) const;

    Inject<const StatDatabase> _statDatabase{this};
    Inject<const DifficultyLevelSettingsData> _settingsData{this};
    Inject<GearUtility> _gearUtility{this};
};

} // namespace Combat
