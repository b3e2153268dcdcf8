#pragma once

#include "core/Prelude.h"

namespace Game {

class WallBlocker;

/// Sinks a wall into the floor and raises it again: by the clock, or when the `WallBlocker` beside it is hit.
class VerticalMovement final : public Component {
public:
    Event<> OnGoDown;
    Event<> OnGoUp;

    // Neither does anything to a wall that is there already.
    void GoDown();
    void GoUp();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Loop();
    void Flash() const;

    bool _autoLoop = true;
    bool _goDownAfterDamage = false;
    bool _startDown = false;
    float _maxHeight = 0;
    float _minHeight = 0;
    /// Its own node, unless another is named.
    OptionalRef<Node> _moveTarget;
    FloatRange _startDelay;
    FloatRange _delayAfterEachLoop;

    /// May be absent.
    Ref<WallBlocker> _wallBlocker;
    Color _startEmissionColor;
    bool _isUp = true;

    DESCRIBE(VerticalMovement, (Component), _autoLoop, _goDownAfterDamage, _startDown, _maxHeight, _minHeight,
             _moveTarget, _startDelay, _delayAfterEachLoop)
};

} // namespace Game
