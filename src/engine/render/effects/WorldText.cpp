/*
 * Draws the text from a layout that is kept between frames.
 */
#include "engine/render/effects/WorldText.h"

#include "engine/assets/Assets.h"
#include "engine/render/text/Font.h"

namespace Engine {

void WorldText::Paint(DrawList2D& list) const {
    const TextFormat format{
        .font = font ? font : &Assets::Get<Font>("heading"), .size = size * PointsPerUnit, .wrap = false};
    // The layout depends on text and format alone, so changes of colour or outline don't rebuild
    // it.
    if (text != _laidOutText || format != _laidOutFormat) {
        _layout.Build(text, format, {});
        _laidOutText = text;
        _laidOutFormat = format;
    }
    list.AddText(_layout, {color, outline, outlineColor, {0, -outline * 0.6f}, outlineColor});
}

} // namespace Engine
