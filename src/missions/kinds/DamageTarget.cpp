#include "missions/kinds/DamageTarget.h"

#include "app/economy/CurrencyDatabase.h"
#include "core/currency/CurrencySave.h"
#include "missions/MissionData.h"
#include "missions/MissionSave.h"
#include "progression/simulator/ProgressionSimulator.h"

namespace Missions {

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
    const float health = sources.simulator.GetStatValue(sources.stats.Hp, trophies).value;
    const float target = std::max(0.0F, health * healthBars);
    fixed.Set(target);
    return target;
}

} // namespace Missions
