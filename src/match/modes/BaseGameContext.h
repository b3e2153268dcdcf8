#pragma once

#include "combat/abilities/AbilitySettingsData.h"
#include "combat/passives/PassiveSettingsData.h"
#include "core/injection/InjectContext.h"
#include "match/agents/AgentManager.h"
#include "match/agents/AgentSettingsData.h"
#include "match/ai/AiSettingsData.h"
#include "match/balls/BallManager.h"
#include "match/serve/ServeSettingsData.h"

namespace Game {

/// Binds what every match needs. It stands first in its scene, and a mode's subclass adds an `ITargetManager` and
/// whatever else is its own.
class BaseGameContext : public InjectContext {
protected:
    virtual void OnInjectStarted() = 0;

private:
    void OnInjectStart() final;

    const BallSettingsData* _ballSettings = nullptr;
    const AgentSettingsData* _agentSettings = nullptr;
    const Combat::AbilitySettingsData* _abilitySettingsData = nullptr;
    const Combat::PassiveSettingsData* _passiveSettingsData = nullptr;
    const AiSettingsData* _aiSettingsData = nullptr;
    const ServeSettingsData* _serveSettingsData = nullptr;
    Ref<BallManager> _ballManager;
    /// What the balls know of the agents.
    Ref<AgentManager> _agentManager;

    DESCRIBE(BaseGameContext, (InjectContext), _ballSettings, _agentSettings, _abilitySettingsData,
             _passiveSettingsData, _aiSettingsData, _serveSettingsData, _ballManager, _agentManager)
};

} // namespace Game
