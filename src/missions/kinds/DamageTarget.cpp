#include "missions/kinds/DamageTarget.h"

#include "app/economy/CurrencyDatabase.h"
#include "core/currency/CurrencySave.h"
#include "missions/MissionData.h"
#include "missions/MissionSave.h"
#include "progression/simulator/ProgressionSimulator.h"

namespace Missions {
namespace {

/// The same on every machine, as `std::hash` is not, so that a replay sizes the same targets.
std::uint64_t HashText(std::string_view text) {
    std::uint64_t hash = 14'695'981'039'346'656'037ULL;
    for (const char each : text)
        hash = (hash ^ static_cast<unsigned char>(each)) * 1'099'511'628'211ULL;
    return hash;
}

} // namespace

float FixDamageTarget(const MissionBase& mission, float healthBars, const Ref<MissionSave>& save,
                      const DamageTargetSources& sources) {
    if (!save || !mission.GetMissionData())
        return -1;
    const ISavableData<float> fixed = save->GetMissionOverridenTarget(
        mission.GetMissionData()->Id(), mission.GetDifficulty(), mission.GetMissionType());
    if (const float target = fixed.Get(); target >= 0)
        return target;
    const float balance = sources.currencies.GetCurrencies().GetOr(sources.currencyDatabase.Trophy()->Uid, 0.0F);
    const auto trophies = static_cast<int>(balance);
    // Sized in the menu, this must not change how the next match goes: the spread comes from a generator of the
    // mission's own, and the simulation of a typical player, which may run for the first time here, leaves the rules'
    // generator where it stood.
    Random spread{HashText(save->GetEventId() + mission.GetKey())};
    const Random rules = Random::Shared();
    const float health = sources.simulator.GetStatValue(sources.stats.Hp, trophies, spread).value;
    Random::Shared() = rules;
    const float target = std::max(0.0F, health * healthBars);
    fixed.Set(target);
    return target;
}

} // namespace Missions
