#pragma once

#include "match/agents/AgentManager.h"
#include "match_modes/damage/HpBar.h"

namespace Game {

/// The part of the HUD that keeps a health bar by every living agent.
class HpBarScreen final : public Component {
public:
    void Start() override;

private:
    void AddBar(AgentController& agent) const;

    Inject<AgentManager> _agentManager{this};

    /// Each also has an `OpponentNameController` and a `WorldTargetPin`.
    Prefab<Kto::ActionGame::HpBar> _playerHpBar;
    Prefab<Kto::ActionGame::HpBar> _opponentHpBar;

    DESCRIBE(HpBarScreen, (Component), _playerHpBar, _opponentHpBar)
};

} // namespace Game
