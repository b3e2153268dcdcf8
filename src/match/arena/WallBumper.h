#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Animator.h"

namespace Game {

/// A stretch of the arena's wall, which lights up where a ball touches it.
class WallBumper final : public Component {
public:
    /// From the start, even if it is playing.
    void Play() const;

    void Awake() override;

private:
    /// Its node is switched off between bumps, so that a wall of them costs nothing.
    Ref<Animator> _animator;

    DESCRIBE(WallBumper, (Component), _animator)
};

} // namespace Game
