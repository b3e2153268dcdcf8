/*
 * Runs a free-for-all in which each agent is a team of its own. The start, a resume, a destroyed
 * ball and an elimination all lead to StartMiddleBall, which launches RunMiddleBall only when no
 * ball is out or on its way. That routine finds a target, spawns the ball, sets its attack from
 * the play time counted in Update, and activates it after a warning. CompleteGame ends the match
 * or eliminates the fallen agent and calls for a new ball.
 */
#include "match/modes/deathmatch/GameController.h"

#include "match/abilities/AbilityController.h"
#include "match/modes/helpers/AgentCommands.h"

namespace Game::Deathmatch {

namespace {

constexpr int BumperCount = 30;
/// Seconds for which a new ball shows whom it is after before it sets off.
constexpr float BallWarningTime = 1.2f;

// Turn 0 lies on +x and a quarter turn on +z. Values below 0 or above 1 wrap round, which the
// callers make use of.
Vec3 GetPointOnRing(float radius, float turns) {
    const float angle = 2 * Math::Pi * turns;
    return radius * Vec3{std::cos(angle), 0, std::sin(angle)};
}

} // namespace

void GameController::OnInitialize() {
    PlaceBumpers();
    for (int teamId = 0; teamId < _agentCount; ++teamId)
        AddAgent(teamId);
    _ballManager->OnBallDestroyed.Subscribe(this, &GameController::StartMiddleBall);
}

void GameController::PlaceBumpers() const {
    for (int i = 0; i < BumperCount; ++i) {
        const Vec3 position = GetPointOnRing(_arena->GetRadius(), static_cast<float>(i) / BumperCount);
        // The ring is centred on the origin, so minus the position faces each bumper inwards.
        _wallBumperTemplate.Instantiate(position, Math::LookRotation(-position));
    }
}

void GameController::AddAgent(int teamId) {
    const Ref<AgentController> agent = &CreateAgent(teamId == _playerTeamId, teamId);
    // The first stands nearest the camera.
    const float turns = static_cast<float>(teamId) / static_cast<float>(_agentCount) - 0.25f;
    // With four agents, teams 0 to 3 stand at -0.25, 0, 0.25 and 0.5 turns, which is at -z, +x, +z
    // and -x, halfway out to the wall.
    AgentCommands::Respawn(*agent, GetPointOnRing(_arena->GetRadius() / 2, turns));
    agent->OnSmashed.Subscribe(this, [this, agent] { StartRoutine(RecoverFromSmash(agent)); });
}

void GameController::PopulateAbility(Combat::AbilityController& ability, AgentController& owner) {
    // Anywhere along the wall. One and a half turns make the far side, away from the camera, twice as likely.
    const auto pickPortalExit = [arena = Ref<ArenaController>{_arena}](const BallController& ball) {
        // Leaves the ball room at the wall: a ring of 10 and a ball of 0.5 give a radius of 8.
        const float radius = arena->GetRadius() - 2 * ball.GetRadius() - 1;
        return GetPointOnRing(radius, Random::Shared().Range(0.0f, 1.5f)) + Axis::Up * ball.GetPosition().y;
    };
    ability.SetTargeting(Combat::AbilityTargeting::AtOpponents(&owner, _agentManager, _ballManager, pickPortalExit));
}

void GameController::Update() {
    // The gaps between balls do not count, so a slow restart does not make the next ball stronger.
    if (!_ballManager->GetActiveBalls().empty())
        _elapsedTime += Time::GetDeltaTime();
}

void GameController::StartMiddleBall() {
    // A running routine counts as a ball, since it may still be waiting for a target with nothing
    // spawned yet. Without that check, a second call would start a second ball.
    const bool hasBall = _middleBall.IsRunning() || !_ballManager->GetSpawnedBalls().empty();
    if (!IsOver() && !hasBall && CountAliveAgents() > 1)
        _middleBall = StartRoutine(RunMiddleBall());
}

Routine GameController::RunMiddleBall() {
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        if (agent->IsActive())
            AgentCommands::SetControlsEnabled(*agent, true);
    }
    _joystick->SetJoystickVisible(true);

    int targetId = AgentManager::Nobody;
    // There may be nobody to aim at yet, so the manager is asked again each frame.
    while ((targetId = _targetManager->GetNextTargetId()) == AgentManager::Nobody)
        co_await Wait::NextFrame();

    const Ref<BallController> ball = co_await SpawnBall({}, targetId);
    ball->SetStartStat(_ballSettings->AtkStat, GetStartAttack());
    co_await Wait::Seconds(BallWarningTime);
    _ballManager->ActivateBall(*ball);
}

float GameController::GetStartAttack() const {
    float greatestHp = 0;
    for (const Ref<AgentController>& agent : _agentManager->GetAgents())
        greatestHp = std::max(greatestHp, agent->StatProvider.GetStatValue(_agentSettings->MaxHpStat));
    // Measured against the greatest maximum health, not what is left of it. If the curve gives
    // 0.5, a multiplier of 0.5 and a greatest health of 200 make an attack of 50. The floor of 1
    // holds when the curve starts at 0.
    const float growth = _startAtkCurve.Evaluate(_elapsedTime / _startAtkTimeThreshold);
    return std::max(growth * _maxStartAtkMultiplier * greatestHp, 1.0f);
}

Routine GameController::RecoverFromSmash(Ref<AgentController> agent) {
    // Switched off before the check, so that it stays off for the dead; only survivors get it back
    // below.
    agent->HitEnabled = false;
    if (!agent->IsAlive())
        co_return;
    co_await Wait::Seconds(_delayBeforeTeleport);
    AgentCommands::ReturnToSpawn(*agent);
    AgentCommands::SetControlsEnabled(*agent, true);
    agent->HitEnabled = true;
}

void GameController::CompleteGame(AgentController& agent, std::optional<GameResult> result) {
    // A result handed in comes first. Without one, the player's own fall is a loss, however many
    // others are still alive.
    if (result || IsPlayer(agent)) {
        EndMatch(result.value_or(GameResult::Lose));
    } else if (CountAliveOpponents() == 0) {
        EndMatch(GameResult::Win);
    } else {
        StartRoutine(Eliminate(&agent));
        // The order matters: StartMiddleBall does nothing while the routine runs or a spawned ball
        // is left.
        _middleBall.Stop();
        ClearBalls();
        StartMiddleBall();
    }
}

Routine GameController::Eliminate(Ref<AgentController> agent) {
    AgentCommands::SetControlsEnabled(*agent, false);
    agent->HitEnabled = false;
    // The fallen agent stays in the scene for this long, already without controls.
    co_await Wait::Seconds(_delayBeforeTeleport);
    AgentCommands::Withdraw(*agent);
}

Routine GameController::StartRespawn() {
    // With more opponents left, they play on meanwhile.
    if (CountAliveOpponents() == 1) {
        // Stopped first, so that the routine cannot spawn a ball after the clearing. OnGameResumed
        // brings the next one.
        _middleBall.Stop();
        ClearBalls();
    }
    co_await BaseGameController::StartRespawn();
    _reviveAdSlowMotion.Play();
}

void GameController::OnGameReset(AgentController& agent) {
    // The others may have played on during the respawn, so they keep their places and controls.
    if (!IsPlayer(agent))
        return;
    Revive(agent);
    AgentCommands::SetControlsEnabled(agent, true);
}

} // namespace Game::Deathmatch
