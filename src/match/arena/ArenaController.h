#pragma once

#include "engine/Prelude.h"

namespace Game {

/// Marks the round arena of a deathmatch. Its node's x scale is the arena's diameter.
class ArenaController final : public Component {
public:
    float GetRadius() const { return GetNode().GetLocalScale().x / 2; }

    DESCRIBE(ArenaController, (Component))
};

} // namespace Game
