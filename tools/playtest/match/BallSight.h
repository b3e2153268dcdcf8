#pragma once

#include "match/agents/AgentController.h"

namespace Playtest {

/// The ball as a person follows it. Smooth flight is foreseen, but after a stroke or a bounce they go on believing in
/// the old flight until they have had time to react.
class BallSight {
public:
    struct Ball {
        Vec3 position;
        /// Per second.
        Vec3 velocity;
        float radius = 0;
    };

    explicit BallSight(float reactionSeconds) : _reactionSeconds(reactionSeconds) {}

    /// Once a frame.
    void Look(const Game::AgentController& agent);
    /// The nearest that is after the agent, as far as it knows.
    const std::optional<Ball>& GetIncoming() const { return _belief; }

private:
    float _reactionSeconds;
    std::optional<Ball> _truth;
    std::optional<Ball> _belief;
    float _secondsUntilNoticed = 0;
};

} // namespace Playtest
