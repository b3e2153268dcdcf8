#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The root of a piece of gear that is shown on a character.
class AgentGearViewController : public Component {
public:
    /// Lets it fall, on that layer, or puts it back on the character.
    virtual void SetRagdoll(bool isRagdoll, Layer ragdollLayer) = 0;

    DESCRIBE(AgentGearViewController, (Component))
};

} // namespace Game
