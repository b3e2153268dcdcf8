#pragma once

#include "engine/render/Roster.h"
#include "engine/scene/Node.h"

namespace Engine {

class DrawQueue;

/// A component that shows in the world, to every camera that sees its node's layer, for as long as it is enabled.
class Drawable : public Component {
public:
    /// Called only when a picture is drawn, which may be never or several times a frame: it must not affect the game.
    virtual void Submit(DrawQueue& queue) const = 0;

    void OnEnable() override { Roster<Drawable>::Add(*this); }
    void OnDisable() override { Roster<Drawable>::Remove(*this); }

    DESCRIBE(Drawable, (Component))
};

} // namespace Engine
