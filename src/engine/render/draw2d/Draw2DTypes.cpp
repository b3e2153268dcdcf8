/*
 * Registers the assets that 2D drawing uses: sprites from their own source, fonts and text markup
 * from one JSON file each.
 */
#include "engine/render/draw2d/Draw2DTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/Markup.h"

namespace Engine {

void RegisterDraw2DTypes(TypeRegistry& types) {
    types.AddAssets<Sprite>(Sprite::MakeSource());
    types.AddTable<Font>("text/fonts.json");
    types.AddSingle<Markup>("text/markup.json");
}

} // namespace Engine
