#pragma once

#include "match/passives/Observers.h"

namespace Combat {

/// Brings the passives of an agent's loadout to life.
class AgentPassiveController final : public Component {
public:
    /// Builds them afresh.
    void Refresh();

    void Start() override { Refresh(); }

private:
    Inject<Instantiator> _instantiator{this};
    Ref<Game::AgentController> _agentController;
    OrderedMap<const PassiveData*, Owned<EffectObserver>> _passives;

    DESCRIBE(AgentPassiveController, (Component), _agentController)
};

} // namespace Combat
