#pragma once

#include "match/agents/AgentManager.h"

namespace Game {
struct ArenaElementDatabase;
}

namespace Game::Classic {

/// The debug console's page "Classic".
class DebugClassicOptions final : public Object, public IInjectionReady, public IUnbind {
public:
    /// Everybody else dies, as they would in play.
    void TriggerWinForAgent(const AgentController& winner) const;

    void OnReady() override;
    void OnUnbind() override;

private:
    void Lose() const;
    /// 0 is none, and the database's follow.
    void ChooseElement(int index);

    Inject<AgentManager> _agentManager{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<const ArenaElementDatabase> _elementDatabase{this};

    int _elementIndex = 0;
};

} // namespace Game::Classic
