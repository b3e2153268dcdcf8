#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The round arena, which is centred on the origin. The width of its node is its diameter.
class ArenaController final : public Component {
public:
    float GetRadius() const { return GetNode().GetLocalScale().x / 2; }

    DESCRIBE(ArenaController, (Component))
};

} // namespace Game
