/*
 * Moves a duel opponent by keeping a plan and a destination apart. Each deflection sets the plan
 * by whether the ball is now after this agent. Once the hesitation has run out, Update lets
 * MeetBall or Wander choose a destination, and Steer walks there every frame, an empty destination
 * meaning stand still. Strokes that keep sending the ball away in quick succession also slow the
 * agent's swings, until a ball comes for it or the component is disabled.
 */
#include "match/ai/ClassicAiMoveInputController.h"

#include "match/Ground.h"
#include "match/agents/AgentManager.h"
#include "match/arena/ArenaManager.h"
#include "match/balls/movement/IMovement.h"

namespace Game {

namespace {

constexpr float ArrivalDistance = 0.5f;
/// It keeps this far from the walls and the middle line.
constexpr float CourtMargin = 1;
/// It does not stir for a ball that is deeper than this in the player's half.
constexpr float WatchLine = -2;
constexpr float SecondsToChangeApproach = 0.1f;
constexpr float RunAwayDistance = 5;
/// Two strokes within this many cooldowns count as juggling, which doubles the cooldown.
constexpr float JugglingCooldowns = 1.5f;
constexpr float JugglingPenalty = 2;

} // namespace

void ClassicAiMoveInputController::Awake() {
    IAgentMoveInput::Awake();
    RestDuringAbilities();
    _agent->OnDamaged.Subscribe(this, [this] { RestFor(_agentSettings->InputCooldownOnHit); });
    _agent->OnShootBegin.Subscribe(this, &ClassicAiMoveInputController::RestAfterSwing);
}

void ClassicAiMoveInputController::Start() {
    *_shootCooldownModifier = {_agentSettings->ShootCooldownMultiplierStat, JugglingPenalty,
                               Combat::StatModifierType::PercentMult};
    _lastOutgoingTime = Time::GetTime();
    _ballManager->OnBallDeflected.Subscribe(this, &ClassicAiMoveInputController::OnBallDeflected);
}

void ClassicAiMoveInputController::OnDisable() {
    IAgentMoveInput::OnDisable();
    // The modifier sits on the agent's stats, not on this component, and would stay in force after
    // it is disabled.
    SetSwingsSlowed(false);
    _plan = Plan::None;
    _destination.reset();
}

void ClassicAiMoveInputController::Update() {
    _hesitation -= Time::GetDeltaTime();
    if (const BallController* ball = _ballManager->GetFirstActiveBall(); ball && _hesitation <= 0) {
        if (_plan == Plan::Incoming)
            MeetBall(*ball);
        else if (_plan == Plan::Outgoing)
            Wander(*ball);
    }
    // Kept outside the check above, so the agent goes on towards its last destination while it
    // hesitates or no ball is active.
    Steer();
}

void ClassicAiMoveInputController::OnBallDeflected() {
    // A serve is struck before its ball is in play.
    const IBallManager::Balls& balls = _ballManager->GetSpawnedBalls();
    if (balls.empty())
        return;
    // Only the first spawned ball decides the plan, whichever ball was struck.
    _plan = balls.front()->TargetAgentId == _agent->GetId() ? Plan::Incoming : Plan::Outgoing;
    _approach = Approach::None;
    // Drops what is left of a pause that Wander may have set, so the new plan is acted on at the
    // next Update. The cleared approach then makes MeetBall hesitate once for the new ball.
    _hesitation = 0;

    if (_plan == Plan::Incoming) {
        _selfDeflectCount = 0;
        SetSwingsSlowed(false);
        return;
    }
    const double sinceLast = Time::GetTime() - std::exchange(_lastOutgoingTime, Time::GetTime());
    // The count goes up even when the strokes are far apart; it is the time since the last one
    // that decides. With a ShootCooldown of 0.4, a second outgoing stroke within 0.6 seconds
    // brings the penalty.
    if (++_selfDeflectCount > 1 && sinceLast <= _agentSettings->ShootCooldown * JugglingCooldowns)
        SetSwingsSlowed(true);
}

void ClassicAiMoveInputController::RestAfterSwing() {
    const auto& [least, most] = _aiMovementSettings->shootCooldownCurve;
    const float skill = _agent->AgentInfo.SkillLevel;
    // With the default curves, skill 0.3 rests between 0.3 and 1 second, and skill 1 a full
    // second.
    RestFor(Random::Shared().Range(least.Evaluate(skill), most.Evaluate(skill)));
}

void ClassicAiMoveInputController::SetSwingsSlowed(bool isSlowed) {
    // Removing first keeps at most one copy of the modifier on the agent, however many quick
    // strokes follow each other.
    _agent->StatProvider.RemoveStatModifier(_shootCooldownModifier);
    if (isSlowed)
        _agent->StatProvider.AddStatModifier(_shootCooldownModifier);
}

void ClassicAiMoveInputController::MeetBall(const BallController& ball) {
    // The destination is left as it was, so a walk already under way is still finished.
    if (!ball.CanBeStruck() || ball.GetPosition().z < WatchLine)
        return;
    const bool isFar =
        glm::distance(_agent->GetPosition(), ball.GetPosition()) > _aiMovementSettings->MinDistanceForSeekingBall;
    // A change of approach costs a short pause, during which the old destination still holds.
    // After that no new hesitation is set, and the destination follows the ball every frame.
    if (const Approach approach = isFar ? Approach::Intercept : Approach::Seek; approach != _approach) {
        _approach = approach;
        _hesitation = SecondsToChangeApproach;
        return;
    }
    if (isFar)
        SeekInterceptionPoint(ball);
    else
        _destination = ball.GetPosition();
}

void ClassicAiMoveInputController::Wander(const BallController& ball) {
    // From the second outgoing stroke in a row, while the ball is still at positive z, keeping
    // clear of it comes before idling or roaming.
    if (_selfDeflectCount > 1 && ball.GetPosition().z > 0) {
        RunAwayFromBall(ball);
        return;
    }
    if (Random::Shared().Value() > _aiSettings->IdleChance)
        MoveTowardRandomPosition();
    else
        _destination.reset();
    _hesitation = Random::Shared().Range(_aiSettings->DirectionChangeTime);
}

void ClassicAiMoveInputController::Steer() {
    const Vec3 position = _agent->GetPosition();
    // Clearing the destination on arrival keeps the agent standing until a new one is chosen.
    // Without the arrival distance it could step back and forth over the point.
    if (!_destination || Ground::Distance(position, *_destination) < ArrivalDistance) {
        _destination.reset();
        _movement->Stop();
        return;
    }
    _movement->Move(Ground::TurnTowards(_movement->Direction, Ground::Direction(position, *_destination),
                                        _aiMovementSettings->RotationLerpSmooth));
}

void ClassicAiMoveInputController::SeekInterceptionPoint(const BallController& ball) {
    const IMovement& flight = *ball.GetNode().GetComponent<IMovement>();
    const float runSpeed =
        _agentSettings->MovementSpeed * _agent->StatProvider.GetStatValue(_agentSettings->MovementSpeedMultiplierStat);
    const Vec3 own = _agent->GetPosition();
    // The time the agent would need to reach the ball's present place serves as the look-ahead. At
    // 10 units and a run speed of 5 that is 2 seconds, so a ball of speed 8 is expected 16 units
    // further on. A run speed of zero gives no look-ahead instead of a division by zero.
    const float seconds = runSpeed > 0 ? Ground::Distance(own, ball.GetPosition()) / runSpeed : 0;

    Vec3 point = ball.GetPosition() + Math::Normalized(flight.GetVelocity()) * flight.GetSpeed() * seconds;
    const float stride = _aiMovementSettings->MaxZDeltaInterception;
    // Keeps the run mostly sideways: from z 4 with a stride of 0.5, the point stays between 3.5
    // and 4.5 before it is clamped to the court.
    point.z = std::clamp(point.z, own.z - stride, own.z + stride);
    _destination = ClampToOwnSide(point);
}

void ClassicAiMoveInputController::RunAwayFromBall(const BallController& ball) {
    const Vec3 offset = Ground::FromScreen(Random::Shared().InsideUnitCircle()) * RunAwayDistance;
    // The offset may point any way and be of any length up to RunAwayDistance, and the clamp may
    // shorten it further.
    _destination = ClampToOwnSide(ball.GetPosition() + offset);
}

void ClassicAiMoveInputController::MoveTowardRandomPosition() {
    const Vec2 limit = GetHalfCourt() - CourtMargin;
    const bool hasRallyBegun = std::ranges::any_of(_ballManager->GetActiveBalls(),
                                                   [](const auto& ball) { return ball->GetTotalDeflectCount() > 0; });
    const float x = Random::Shared().Range(-limit.x, limit.x);
    // Before the first deflection it keeps to the back half of its side. With a half court 10
    // deep, the depth is drawn from 5 to 9, and once the rally has begun from 1 to 9.
    const float depth = Random::Shared().Range(hasRallyBegun ? CourtMargin : GetHalfCourt().y / 2, limit.y);
    const bool isOnPlayersTeam = _agentManager->GetTeamIdByAgent(*_agent) == _agentManager->GetCurrentTeamId();
    _destination = Vec3{x, 0, isOnPlayersTeam ? -depth : depth};
}

Vec3 ClassicAiMoveInputController::ClampToOwnSide(Vec3 point) const {
    // Kept on purpose: x stays on the right of the court, which gives the player a weak side to play to.
    const Vec2 limit = glm::max(GetHalfCourt() - CourtMargin, CourtMargin);
    // The upper bounds were raised to at least CourtMargin because std::clamp needs its low bound
    // not to exceed the high one. For a half court 1.5 wide, both become 1 and x is fixed there.
    return {std::clamp(point.x, CourtMargin, limit.x), 0, std::clamp(point.z, CourtMargin, limit.y)};
}

Vec2 ClassicAiMoveInputController::GetHalfCourt() const {
    return _arenaManager->CurrentLayout->XZSize;
}

} // namespace Game
