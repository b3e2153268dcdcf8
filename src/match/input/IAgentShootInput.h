#pragma once

#include "match/balls/BallController.h"
#include "match/input/AgentInput.h"

namespace Game {

/// The control that swings an agent's weapon.
class IAgentShootInput : public AgentInput {
public:
    /// While set, it swings by itself and always makes this shot.
    std::optional<ShotType> AutoShotType;

    /// Keeps it from striking a ball that an ability is carrying, or lets it again.
    virtual void SetTargetHitEnabled(BallController& /*target*/, bool /*value*/) {}

protected:
    /// Its own shot, still on its way out. In a lane of its own that ball is after it too; struck again before it has
    /// turned, it would gain its shooter's attack once more with every swing.
    bool IsOwnShotLeaving(const BallController& ball) const {
        return ball.LastDeflectInfo.AgentId == _agent->GetId() &&
               glm::dot(ball.GetDirection(), ball.GetPosition() - _agent->GetPosition()) > 0;
    }

    /// Fires the ability in place of a stroke, if that is charged and the ball is after this agent.
    bool TryTriggerAbility(BallController& ball) const {
        if (!_ability || !_ability->IsReady() || ball.TargetAgentId != _agent->GetId())
            return false;
        _ability->TriggerAbility(ball);
        return true;
    }

    DESCRIBE(IAgentShootInput, (AgentInput))
};

} // namespace Game
