/*
 * Keeps a true and a believed ball side by side: a look finds the nearest incoming one, compares
 * it with the last, and lets the belief follow at once or only after the reaction time.
 */
#include "playtest/match/BallSight.h"

#include "core/injection/BindingScope.h"
#include "match/balls/IBallManager.h"

namespace Playtest {

namespace {

using namespace Game;
using Ball = BallSight::Ball;

std::optional<Ball> FindIncoming(const AgentController& agent) {
    const BallController* nearest = nullptr;
    for (const Ref<BallController>& ball : BindingScope::Get<IBallManager>()->GetActiveBalls()) {
        if (ball->TargetAgentId == agent.GetId() &&
            (!nearest || agent.GetFlattenDistance(*ball) < agent.GetFlattenDistance(*nearest)))
            nearest = ball.Get();
    }
    if (!nearest)
        return {};
    const float speed = std::min(nearest->GetUnlimitedSpeed(), BindingScope::Get<const BallSettingsData>()->MaxSpeed);
    return Ball{nearest->GetPosition(), nearest->GetDirection() * speed, nearest->GetRadius()};
}

bool IsSurprise(const std::optional<Ball>& before, const std::optional<Ball>& now) {
    constexpr float SharpTurn = 35;
    constexpr float Leap = 3;

    // A first sight counts as a surprise and a vanished ball does not, so the belief empties at
    // once.
    if (!before || !now)
        return now.has_value();
    return Math::Angle(before->velocity, now->velocity) > SharpTurn ||
           glm::distance(before->position, now->position) > Leap;
}

} // namespace

void BallSight::Look(const AgentController& agent) {
    const std::optional<Ball> before = std::exchange(_truth, FindIncoming(agent));
    _secondsUntilNoticed -= Time::GetUnscaledDeltaTime();
    // A surprise while the delay still runs does not restart it; the belief then jumps to whatever
    // is true when it ends.
    if (_secondsUntilNoticed <= 0 && IsSurprise(before, _truth))
        _secondsUntilNoticed = _reactionSeconds;

    // With no belief yet, a new ball stays unknown until the delay ends.
    if (_secondsUntilNoticed <= 0 || !_truth)
        _belief = _truth;
    else if (_belief)
        _belief->position += _belief->velocity * Time::GetDeltaTime();
}

} // namespace Playtest
