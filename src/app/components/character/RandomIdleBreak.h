#pragma once

#include "app/Prelude.h"
#include "engine/animation/Animator.h"

namespace Utils {

/// Now and then follows an idle cycle with a variation. It hears the clip event "OnIdleOver" from the animator on its
/// node, and sets that animator's "IdleID": 0 for the plain cycle.
class RandomIdleBreak : public Component {
public:
    /// The number of variations.
    int triggerMax = 1;
    float idleBreakChance = 0.35f;

    void SetIdleBreakChance(float value);
    void OnIdleOver();

    void Awake() override;

private:
    Ref<Animator> _animator;

    DESCRIBE(RandomIdleBreak, (Component), triggerMax, idleBreakChance, _animator)
};

} // namespace Utils
