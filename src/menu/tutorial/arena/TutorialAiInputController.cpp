#include "menu/tutorial/arena/TutorialAiInputController.h"

#include "match/balls/BallController.h"
#include "menu/tutorial/arena/TutorialBallManager.h"

namespace Main {

void TutorialAiInputController::Awake() {
    _agent = GetNode().GetComponent<Game::AgentController>();
}

void TutorialAiInputController::Update() {
    _ballsInReach.clear();
    for (const Ref<Game::BallController>& ball : _ballManager->GetActiveBalls()) {
        if (IsInReach(*ball))
            _ballsInReach.push_back(ball);
    }
    if (!_swing.IsRunning() && !_ballsInReach.empty())
        _swing = StartRoutine(Swing());
}

// The upper reach of the swing ring, measured straight and not along the floor; a ball exactly there is out of reach.
bool TutorialAiInputController::IsInReach(const Game::BallController& ball) const {
    return glm::distance(ball.GetPosition(), _agent->GetPosition()) < _agentSettings->RadiusRange.max;
}

Routine TutorialAiInputController::Swing() {
    _agent->BeginShoot();
    const float goodShot = _agentSettings->GetNormalizedRangeByShotType(Game::ShotType::Good).min;
    for (const Ref<Game::BallController>& ball : std::vector{_ballsInReach}) {
        if (ball && !ball->HasEnded())
            _agent->ValidateDeflection(*ball, goodShot);
    }
    co_await Wait::Seconds(_agentSettings->ShootCooldown);
}

} // namespace Main
