#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/draw2d/DrawList2D.h"

namespace Engine {

/// Flat drawing that stands in the world, in its node's xy plane, to be read from -z. Each costs a draw.
class WorldSign : public Drawable {
public:
    Color color;
    /// Ignores the node's rotation.
    bool facesCamera = false;
    /// Shows through whatever is in front of it.
    bool onTop = false;

    void Submit(DrawQueue& queue) const override;

    DESCRIBE(WorldSign, (Drawable), color, facesCamera, onTop)

protected:
    /// Signs are laid out in hundredths of a unit, so that their numbers are like those of a screen.
    static constexpr float PointsPerUnit = 100;

    virtual void Paint(DrawList2D& list) const = 0;

private:
    mutable DrawList2D _list;
};

} // namespace Engine
