#pragma once

#include "match/balls/BallController.h"

namespace Game {

/// The balls of a match, for those who only look. Copy a list before ending or striking the balls in it.
class IBallManager {
public:
    using Balls = std::vector<Ref<BallController>>;

    virtual ~IBallManager() = default;

    Event<> OnBallDestroyed;
    Event<> OnBallActivated;

    /// Those in play.
    virtual const Balls& GetActiveBalls() const = 0;
    /// Those in play, and those that wait to be served.
    virtual const Balls& GetSpawnedBalls() const = 0;

    /// The one that has been in play longest; null when there is none.
    BallController* GetFirstActiveBall() const {
        return GetActiveBalls().empty() ? nullptr : GetActiveBalls().front().Get();
    }
};

} // namespace Game
