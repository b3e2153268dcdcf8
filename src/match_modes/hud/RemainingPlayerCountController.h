#pragma once

#include "engine/ui/Ui.h"
#include "match/agents/AgentManager.h"

namespace Game {

/// Counts the agents who are still in the match, until it has come down to a duel.
class RemainingPlayerCountController final : public Component {
public:
    void UpdatePlayerCount();

    void Start() override;

private:
    void ShowCount(std::ptrdiff_t alive) const;

    Inject<AgentManager> _agentManager{this};

    Ref<Label> _remainingCountText;
    Ref<Node> _duelObject;
    Ref<Node> _playerIcon;

    int _startingAgentCount = 0;

    DESCRIBE(RemainingPlayerCountController, (Component), _remainingCountText, _duelObject, _playerIcon)
};

} // namespace Game
