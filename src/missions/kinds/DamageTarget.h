#pragma once

#include "missions/MissionBase.h"

// clang-format off
namespace App { struct CurrencyDatabase; }
namespace Combat { class ProgressionSimulator; struct StatDatabase; }
namespace Core { class CurrencySave; }
// clang-format on

namespace Missions {

class MissionSave;

/// What a damage mission needs to size its target.
struct DamageTargetSources {
    Combat::ProgressionSimulator& simulator;
    const Combat::StatDatabase& stats;
    const Core::CurrencySave& currencies;
    const App::CurrencyDatabase& currencyDatabase;
};

/// A damage mission's definition counts opponents' health bars: its target is that many times the health of a typical
/// opponent at the player's trophies. Worked out the first time it is asked for and saved, so that it stays put
/// whatever the trophies do afterwards. -1 while no season runs.
float FixDamageTarget(const MissionBase& mission, float healthBars, const Ref<MissionSave>& save,
                      const DamageTargetSources& sources);

} // namespace Missions
