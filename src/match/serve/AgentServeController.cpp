/*
 * Runs a serve from stance to answer. `PrepareServe` makes the agent unhittable, `Serve` boosts
 * the ball and deflects it, and two routines then give back the swing and the movement separately.
 * `_boostedBall` is the one ball whose speed modifier is still to be taken off, which happens when
 * the serve is answered, the ball dies or another serve begins.
 */
#include "match/serve/AgentServeController.h"

#include "match/input/IAgentMoveInput.h"
#include "match/input/IAgentShootInput.h"

namespace Game {

namespace {

// The curve's value picks the place in the range: 0.5 in a range of 1 to 3 gives 2.
float Scale(const Curve& curve, FloatRange range, float normalizedStrength) {
    return Math::Lerp(range.min, range.max, curve.Evaluate(normalizedStrength));
}

template <class Input>
void GiveBack(const AgentController& agent) {
    // An agent that is no longer active keeps its input off.
    if (const Ref<Input> input = agent.GetNode().GetComponent<Input>(); input && agent.IsActive())
        input->SetEnabled(true);
}

} // namespace

const ServeData& AgentServeController::GetServeData() const {
    const ServeData* own = _agent->AgentInfo.ServeData;
    return own ? *own : *_settings->DefaultServe;
}

void AgentServeController::PrepareServe() {
    // A routine left from an earlier serve could otherwise give back controls or `HitEnabled` in
    // the middle of this one.
    StopAllRoutines();
    _agent->HitEnabled = false;
    OnPrepare.Raise();
}

void AgentServeController::Serve(BallController& target, float normalizedStrength, std::optional<Vec3> direction) {
    Boost(target, normalizedStrength);
    target.Deflect({.DeflectNormalizedDistance = _agentSettings->GetNormalizedRangeByShotType(ShotType::Good).min,
                    .ShotType = ShotType::Good,
                    .AgentId = _agent->GetId(),
                    .ServeType = GetServeData().GetServeType(normalizedStrength),
                    .Direction = direction});
    // Comes after `Deflect`, so that a deflection event raised by the serve itself is not heard as
    // the answer.
    EndBoostOnAnswer(target);
    OnServe.Raise({normalizedStrength, &target});
    StartRoutine(RestoreSwing());
    StartRoutine(RestoreMovement(&target));
}

void AgentServeController::EndServe() {
    StopAllRoutines();
    OnEndServe.Raise();
}

void AgentServeController::Boost(BallController& ball, float normalizedStrength) {
    // Has to come before the shared modifier is overwritten. Only one ball is boosted at a time,
    // so serving a second one takes the modifier off the first.
    EndBoost();
    const ServeData& serve = GetServeData();
    *_speedModifier = {_ballSettings->SpeedMultiplierStat,
                       Scale(serve.SpeedMultiplierCurve, serve.SpeedMultiplierRange, normalizedStrength)};
    ball.GetStatProvider(GetNode()).AddStatModifier(_speedModifier);

    const Combat::StatProvider& stats = _agent->StatProvider;
    // Attack 20 and service 10 with a multiplier of 1.5 give 45.
    const float power = stats.GetStatValue(_statDatabase->Attack) + stats.GetStatValue(_statDatabase->Service);
    ball.ChangeStat(_ballSettings->AtkStat,
                    power * Scale(serve.AtkMultiplierCurve, serve.AtkMultiplierRange, normalizedStrength));

    _boostedBall = &ball;
    ball.OnDead.Subscribe(this, &AgentServeController::EndBoost);
}

// The serve is answered by its receiver's stroke: the server striking again before that keeps the boost. A ball
// served to the server itself, as in a lane of one's own, is answered by the server's next stroke, or its boost
// would last the whole rally, and a serve made to trouble the other side would trouble only its own server.
void AgentServeController::EndBoostOnAnswer(BallController& ball) {
    const int server = _agent->GetId();
    const bool isOwnReceiver = ball.TargetAgentId == server;
    // Both values are captured by copy, so a later change of the ball's target does not alter the
    // test.
    ball.OnDeflected.Subscribe(this, [this, server, isOwnReceiver](const BallDeflectInfo& info) {
        if (isOwnReceiver || info.AgentId != server)
            EndBoost();
    });
}

void AgentServeController::EndBoost() {
    // Emptied first, so that a repeated call stops at the null check and `OnServeAnswered` is
    // raised once for each boost.
    const Ref<BallController> ball = std::exchange(_boostedBall, nullptr);
    if (!ball)
        return;
    ball->OnDead.Unsubscribe(this);
    ball->OnDeflected.Unsubscribe(this);
    ball->GetStatProvider(GetNode()).RemoveStatModifier(_speedModifier);
    OnServeAnswered.Raise();
}

Routine AgentServeController::RestoreSwing() {
    co_await Wait::Seconds(_settings->ServeCooldownTime);
    GiveBack<IAgentShootInput>(*_agent);
}

Routine AgentServeController::RestoreMovement(Ref<BallController> ball) {
    // `ball` is a parameter by value and lives in the coroutine's frame, so the captured reference
    // stays valid during the wait. A ball that is gone or has ended also frees the server, who
    // would otherwise wait for good.
    co_await Wait::Until([&] {
        return !ball || ball->HasEnded() ||
               glm::distance(_agent->GetPosition(), ball->GetPosition()) > _agent->GetRadiusRange().max;
    });
    _agent->HitEnabled = true;
    GiveBack<IAgentMoveInput>(*_agent);
}

} // namespace Game
