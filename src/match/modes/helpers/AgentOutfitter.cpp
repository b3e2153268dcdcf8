/*
 * Puts together the AgentInfo for an agent and, once the agent exists, its starting stats.
 * MakeLoadout takes the player's equipment or rolls an opponent's, then fills in what either may
 * lack. The opponent's roll looks at the player's gear as well, so that the number of passives and
 * the presence of an ability stay in proportion.
 */
#include "match/modes/helpers/AgentOutfitter.h"

#include "app/shell/state/GameInfo.h"
#include "combat/abilities/AbilitySettingsData.h"
#include "combat/gear/GearUtility.h"
#include "combat/passives/PassiveData.h"
#include "core/profile/PlayerProfileData.h"
#include "core/profile/PlayerProfileSave.h"
#include "match/agents/AgentController.h"
#include "match/serve/ServeSettingsData.h"
#include "rewards/customization/CustomizationService.h"

namespace Game {

AgentInfo AgentOutfitter::MakeLoadout(bool isPlayer, bool hasOwnSmashFx) const {
    AgentInfo info = isPlayer ? MakePlayerLoadout() : RollOpponentLoadout();
    info.SkillLevel = _gameInfo->AiSkillLevel;
    // The opponent's roll names no serve, and the player may have none equipped; both end up with
    // the default.
    if (!info.ServeData)
        info.ServeData = _serveSettings->DefaultServe;
    if (!hasOwnSmashFx)
        info.SmashFXData = _customizationDatabase->defaultSmashFX;
    return info;
}

AgentInfo AgentOutfitter::MakePlayerLoadout() const {
    const Combat::GearData* weapon = _gearUtility->GetEquippedWeapon();
    // A weapon with no view cannot be put in the agent's hands, so it counts as none. The random
    // one lends only its view: the ability below is still the equipped one.
    if (!weapon || !weapon->ViewTemplate)
        weapon = _gearUtility->GetRandomWeapon();
    return {.Name = _playerProfileSave->GetPlayerProfile().Nickname,
            .AbilityData = _gearUtility->GetEquippedAbility(),
            .WeaponTemplate = weapon->ViewTemplate,
            .PassiveDataList = _gearUtility->GetEquippedPassives(),
            .ServeData = _gearUtility->GetEquippedServe(),
            .CostumeData = _customizationService->GetActiveCostume(),
            .TrailData = _customizationService->GetActiveTrailData(),
            .SmashFXData = _customizationService->GetActiveSmashFX()};
}

AgentInfo AgentOutfitter::RollOpponentLoadout() const {
    const Combat::GearData* weapon = _gearUtility->GetRandomWeapon();
    return {.Name = (_gameInfo->IsTraining ? "Coach " : "") + _playerProfileData->GetRandom().Nickname,
            .AbilityData = _gearUtility->GetEquippedAbility() ? weapon->Ability : nullptr,
            .WeaponTemplate = weapon->ViewTemplate,
            .PassiveDataList = RollOpponentPassives(),
            .CostumeData = _customizationService->GetRandomCostume(),
            .TrailData = _customizationService->GetRandomTrail(),
            .SmashFXData = _customizationService->GetRandomSmashFX()};
}

/// One fewer than the player has, and none twice.
std::vector<const Combat::PassiveData*> AgentOutfitter::RollOpponentPassives() const {
    const std::size_t playerCount = _gearUtility->GetEquippedPassives().size();
    std::vector<const Combat::PassiveData*> left = _passiveDatabase->Passives;
    std::vector<const Combat::PassiveData*> drawn;
    // Adding to the drawn count avoids subtracting from an unsigned zero. With three equipped, two
    // are drawn; with one or none, the loop does not run.
    while (drawn.size() + 1 < playerCount) {
        drawn.push_back(Random::Shared().Pick(left));
        // Removed from the local copy, so that it cannot be drawn again while the database keeps
        // its full list.
        std::erase(left, drawn.back());
    }
    return drawn;
}

void AgentOutfitter::SetStartStats(AgentController& agent, bool isPlayer) const {
    for (const Combat::StatData* stat : _statDatabase->PlayerStats)
        agent.SetStartStat(stat, isPlayer ? _gearUtility->GetTotalStat(stat) : _gameInfo->OpponentStats.At(stat));

    Combat::StatProvider& stats = agent.StatProvider;
    // Read after the loop above has set the start stats, so that the maximum matches the health
    // the agent begins with.
    stats.SetStat(_agentSettings->MaxHpStat, stats.GetStatValue(_statDatabase->Hp));
    // Multipliers begin at 1, which leaves the values they scale unchanged.
    stats.SetStat(_abilitySettings->AbilityChargeMultiplierStat, 1);
    stats.SetStat(_agentSettings->MovementSpeedMultiplierStat, 1);
}

} // namespace Game
