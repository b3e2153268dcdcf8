/*
 * Decides what a finished match counts for and sizes the targets of the two damage kinds. Both
 * pass their definition's health bars and injected sources to `FixDamageTarget`, which saves the
 * result.
 */
#include "missions/kinds/GameMissions.h"

#include "app/economy/CurrencyDatabase.h"
#include "core/currency/CurrencySave.h"
#include "missions/MissionData.h"
#include "missions/kinds/GearMissions.h"
#include "progression/simulator/ProgressionSimulator.h"

namespace Missions {
namespace {

/// A match left without a result wins nothing.
bool IsWin(const App::MissionEvents::GameCompletedMissionEvent& message) {
    return message.GameResult == App::GameResult::Win;
}

} // namespace

std::optional<float> WinGameMission::Count(const App::MissionEvents::GameCompletedMissionEvent& message) const {
    return IsWin(message) ? std::optional{1.0F} : std::nullopt;
}

// With 4 health bars and a typical opponent of 1000 health, the target is 4000 damage. Before
// `Init` there is no definition; the 0 is then unused, as `FixDamageTarget` returns -1 first.
float DealDamageOpponentMission::OverridenTargetValue() const {
    const float healthBars = GetMissionData() ? GetMissionData()->TargetValue(GetDifficulty()) : 0;
    return FixDamageTarget(*this, healthBars, GetSave(),
                           {*_progressionSimulator, *_statDatabase, *_currencySave, *_currencyDatabase});
}

std::optional<float> WinGameWithGearMission::Count(const App::MissionEvents::GameCompletedMissionEvent& message) const {
    // The gear is looked at when the match's message arrives, and only for a win.
    return IsWin(message) && IsWorn() ? std::optional{1.0F} : std::nullopt;
}

float DealDamageOpponentWithGearMission::OverridenTargetValue() const {
    const float healthBars = GetMissionData() ? GetMissionData()->TargetValue(GetDifficulty()) : 0;
    return FixDamageTarget(*this, healthBars, GetSave(),
                           {*_progressionSimulator, *_statDatabase, *_currencySave, *_currencyDatabase});
}

} // namespace Missions
