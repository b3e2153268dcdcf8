#pragma once

#include "match/balls/IBallTargets.h"
#include "match/balls/movement/IMovement.h"

namespace Game {

/// Flies a ball in a curve towards its target.
class SeekTargetMovement final : public IMovement {
public:
    void Start() override;
    void Update() override;

private:
    Inject<IBallTargets> _agents{this};

    /// Radians a second, at a seek multiplier of 1.
    float _seekValue = 1;

    DESCRIBE(SeekTargetMovement, (IMovement), _seekValue)
};

} // namespace Game
