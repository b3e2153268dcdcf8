/*
 * Subscribes to the smash of every agent at the start and shows one of two notices, chosen by
 * whether the smashed agent shares the current team.
 */
#pragma once

#include "match/agents/AgentManager.h"
#include "match_modes/common/Notice.h"

namespace Game {

/// Announces each smash, one way for the player's side and another for the enemy's.
class SmashNotificationController final : public Component {
public:
    void Start() override {
        for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
            // The side is worked out once and kept by the handler, so a later change of team would
            // not be noticed.
            const bool isFriend = _agentManager->GetTeamIdByAgent(*agent) == _agentManager->GetCurrentTeamId();
            agent->OnSmashed.Subscribe(this, [this, isFriend] { Announce(isFriend); });
        }
    }

private:
    // The other notice is hidden first, so the two never stand together.
    void Announce(bool isFriend) const {
        (isFriend ? _enemyText : _playerText)->Hide();
        (isFriend ? _playerText : _enemyText)->Show();
    }

    Inject<AgentManager> _agentManager{this};

    Ref<Notice> _playerText;
    Ref<Notice> _enemyText;

    DESCRIBE(SmashNotificationController, (Component), _playerText, _enemyText)
};

} // namespace Game
