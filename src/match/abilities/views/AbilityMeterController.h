#pragma once

#include "engine/ui/Ui.h"
#include "match/abilities/AgentAbilityController.h"
#include "match/agents/AgentWatcher.h"

namespace Combat {

/// The player's ability and its charge, on the HUD. It hides when there is none.
class AbilityMeterController final : public Game::AgentWatcher<Component> {
private:
    void OnAgentsCreated() override;
    void RefreshAbility();
    void RefreshMeter();

    Ref<Box> _abilityMeterFill;
    Ref<Image> _abilityIcon;
    Ref<Node> _abilityReadyNotif;
    Ref<Label> _abilityPercent;

    Ref<AgentAbilityController> _ability;

    DESCRIBE(AbilityMeterController, (Component), _abilityMeterFill, _abilityIcon, _abilityReadyNotif, _abilityPercent)
};

} // namespace Combat
