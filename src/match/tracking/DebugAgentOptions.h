#pragma once

#include "combat/abilities/AbilityData.h"
#include "engine/debug/DebugPage.h"
#include "match/agents/AgentWatcher.h"

namespace Game {

/// Gives each agent of a match a page in the debug console, under its name.
class DebugAgentOptions final : public AgentWatcher<Component> {
private:
    void OnAgentsCreated() override;
    void AddHealthOptions(DebugPage& page, const Ref<AgentController>& agent);
    void AddAbilityOptions(DebugPage& page, const Ref<AgentController>& agent);

    Inject<const Combat::AbilityDatabase> _abilityDatabase{this};
    Inject<const AgentSettingsData> _settings{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};

    DESCRIBE(DebugAgentOptions, (Component))
};

} // namespace Game
