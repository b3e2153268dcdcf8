#pragma once

#include "match/agents/AgentManager.h"
#include "match_modes/damage/DamageNumberTextController.h"

namespace Game {

/// Shows a number for each hit that any agent takes.
class DamageNumberController final : public Component {
public:
    void Start() override;

private:
    void ShowNumber(Vec3 position, float damage);
    DamageNumberTextController& TakeIdleNumber();

    Inject<AgentManager> _agentManager{this};
    Inject<const AgentSettingsData> _agentSettings{this};

    Prefab<DamageNumberTextController> _damageNumberTextTemplate;

    /// As many as were ever shown at once.
    std::vector<Ref<DamageNumberTextController>> _pool;

    DESCRIBE(DamageNumberController, (Component), _damageNumberTextTemplate)
};

} // namespace Game
