#pragma once

#include "match/agents/AgentController.h"

namespace Game {

/// A way of measuring how deep a ball is in an agent's swing ring.
class IProjector {
public:
    virtual ~IProjector() = default;

    /// 0 at the ring's inner edge and 1 at its outer edge.
    virtual float GetNormalizedDistance(const AgentController& agent, const BallController& ball) const = 0;
};

/// Measures on the ground.
class WorldProjector : public IProjector {
public:
    float GetNormalizedDistance(const AgentController& agent, const BallController& ball) const override;
};

/// Measures in the picture, where a ball that flies above the ring seems to reach it later or sooner than it does.
/// Without a camera it measures on the ground.
class ScreenSpaceProjector final : public WorldProjector {
public:
    float GetNormalizedDistance(const AgentController& agent, const BallController& ball) const override;
};

} // namespace Game
