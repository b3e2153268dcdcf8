#pragma once

#include "app/Prelude.h"

namespace App {

/// Stays under a node at a fixed height, as a marker on the ground does under a ball in flight.
class ForceYPos : public Component {
public:
    Ref<Node> followTarget;
    float offset = 0;
    /// Leaves its parent, so as not to turn and squash with it, and hides under the arena while the target is off.
    bool unparent = false;

    void OnEnable() override;
    void Update() override;

    DESCRIBE(ForceYPos, (Component), followTarget, offset, unparent)
};

} // namespace App
