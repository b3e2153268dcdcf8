/*
 * Keeps the HUD meter in step with the current player's ability. Once the agents exist it
 * subscribes to the ability's events: initialization refreshes icon and visibility, charging and
 * emptying refresh only the charge.
 */
#include "match/abilities/views/AbilityMeterController.h"

#include "combat/passives/PassiveData.h"

namespace Combat {

void AbilityMeterController::OnAgentsCreated() {
    _ability = &GetPlayerComponent<AgentAbilityController>();
    _ability->OnInitialized.Subscribe(this, &AbilityMeterController::RefreshAbility);
    _ability->OnCharging.Subscribe(this, &AbilityMeterController::RefreshMeter);
    _ability->OnEmpty.Subscribe(this, &AbilityMeterController::RefreshMeter);
    // Fills the display at once, without waiting for the next event.
    RefreshAbility();
}

void AbilityMeterController::RefreshAbility() {
    const AbilityData* ability = _agentManager->Current->AgentInfo.AbilityData;
    GetNode().SetActive(ability != nullptr);
    // Without an ability the node is already hidden, and there is no icon to read.
    if (ability) {
        _abilityIcon->SetSprite(ability->Icon);
        RefreshMeter();
    }
}

void AbilityMeterController::RefreshMeter() {
    _abilityReadyNotif->SetActive(_ability->IsReady());
    _abilityPercent->SetText(FormatPercent(_ability->NormalizedChargeTime));
    _abilityMeterFill->fillAmount = _ability->NormalizedChargeTime;
}

} // namespace Combat
