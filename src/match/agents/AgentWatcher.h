#pragma once

#include "match/agents/AgentManager.h"

namespace Game {

/// For a service (`Base` is `Object`) or a component that is there before the match has made its agents, and has to
/// listen to them.
template <class Base>
class AgentWatcher : public Base, public IInjectionReady {
public:
    void OnReady() final { WaitForAgents().Forget(); }

protected:
    /// Once, when there is a player. A match makes all of its agents in the same frame.
    virtual void OnAgentsCreated() = 0;

    template <class T>
    T& GetPlayerComponent() const {
        return *_agentManager->Current->GetNode().template GetComponent<T>();
    }

    Inject<AgentManager> _agentManager{this};

private:
    Task<> WaitForAgents() {
        co_await Wait::Until([this] { return _agentManager && _agentManager->Current; });
        OnAgentsCreated();
    }
};

} // namespace Game
