#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The bounds of a rectangular court, which is centred on the origin.
class LayoutController final : public Component {
public:
    /// Half its width, and half its length.
    Vec2 XZSize;

    DESCRIBE(LayoutController, (Component), XZSize)
};

} // namespace Game
