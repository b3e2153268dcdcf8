#pragma once

#include "match/balls/IBallManager.h"
#include "match/serve/AgentServeController.h"

namespace Game {

/// Decides when and how hard an agent serves. The match enables it once the ball is there, and disables it at
/// `OnServe`.
class IServeInput : public Component {
public:
    /// An override has to call this.
    void Awake() override { SetEnabled(false); }

protected:
    /// Serves whichever balls wait in front of this agent.
    void ServeWaitingBalls(float normalizedStrength, std::optional<Vec3> direction) const;

    Ref<AgentServeController> _serveController;

private:
    Inject<IBallManager> _ballManager{this};
    Ref<AgentController> _agent;

    DESCRIBE(IServeInput, (Component), _serveController, _agent)
};

} // namespace Game
