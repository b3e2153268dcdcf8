#pragma once

#include "app/Prelude.h"

namespace Loading {

/// Sweeps its rectangle from left to right, again and again.
class ProgressBarShineEffect : public Component {
public:
    float start = -320;
    float end = 320;
    float traverseDuration = 0.75f;
    float loopDelay = 0.15f;

    void Start() override;

    DESCRIBE(ProgressBarShineEffect, (Component), start, end, traverseDuration, loopDelay)
};

} // namespace Loading
