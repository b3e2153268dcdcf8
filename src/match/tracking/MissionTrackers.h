#pragma once

#include "app/events/IEventBus.h"
#include "match/agents/AgentWatcher.h"

namespace Game {

/// Tells the missions what befalls the opponents through balls that the player struck last.
class OpponentMissionTracker : public AgentWatcher<Object> {
protected:
    virtual void Follow(AgentController& opponent) = 0;
    bool IsPlayersBall(const Ref<Node>& source) const;

    Inject<IEventBus> _eventBus{this};

private:
    void OnAgentsCreated() final;
};

class OpponentDamageMissionTracker final : public OpponentMissionTracker {
    void Follow(AgentController& opponent) override;
};

class OpponentSmashMissionTracker final : public OpponentMissionTracker {
    void Follow(AgentController& opponent) override;
};

} // namespace Game
