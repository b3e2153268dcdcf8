#pragma once

#include "match/agents/AgentController.h"

namespace Main {

class TutorialBallManager;

/// The practice dummy's arm: it swings whenever a ball in play is within its reach, and always strikes it well enough.
/// While disabled it starts no swing, though one already begun still waits out its cooldown.
class TutorialAiInputController final : public Component {
public:
    bool IsSwinging() const { return _swing.IsRunning(); }

    void Awake() override;
    void Update() override;

private:
    Routine Swing();
    bool IsInReach(const Game::BallController& ball) const;

    Inject<TutorialBallManager> _ballManager{this};
    Inject<const Game::AgentSettingsData> _agentSettings{this};

    Ref<Game::AgentController> _agent;
    std::vector<Ref<Game::BallController>> _ballsInReach;
    RoutineHandle _swing;

    DESCRIBE(TutorialAiInputController, (Component))
};

} // namespace Main
