#pragma once

#include "engine/render/effects/WorldSign.h"
#include "engine/render/text/TextLayout.h"

namespace Engine {

/// Outlined text in the world, centred on its node. It may hold tags.
class WorldText : public WorldSign {
public:
    std::string text;
    /// The font "heading" when absent.
    const Font* font = nullptr;
    /// The font's size, in units of the world.
    float size = 0.6f;
    /// As a fraction of the size.
    float outline = 0.1f;
    Color outlineColor{0.11f, 0.08f, 0.25f};

    DESCRIBE(WorldText, (WorldSign), text, font, size, outline, outlineColor)

protected:
    void Paint(DrawList2D& list) const override;

private:
    mutable TextLayout _layout;
    mutable std::string _laidOutText;
    mutable TextFormat _laidOutFormat;
};

} // namespace Engine
