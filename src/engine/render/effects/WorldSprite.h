#pragma once

#include "engine/render/effects/WorldSign.h"
#include "engine/render/sprites/Sprite.h"

namespace Engine {

/// A picture in the world, fitted inside `size` about its node.
class WorldSprite : public WorldSign {
public:
    const Sprite* sprite = nullptr;
    Vec2 size{1};
    bool additive = false;

    DESCRIBE(WorldSprite, (WorldSign), sprite, size, additive)

protected:
    void Paint(DrawList2D& list) const override {
        const Vec2 half = size * PointsPerUnit / 2.0f;
        list.SetBrush({.additive = additive});
        if (sprite)
            list.AddSprite(*sprite, sprite->FitInside({-half, half}), color);
    }
};

} // namespace Engine
