#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Owned.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/Svg.h"

#include <memory>
#include <string>

namespace Engine {

class AssetSource;

/// A picture for the screen: "currency/gold" is assets/sprites/currency/gold.svg (or .png), and "noto:trophy" or
/// "game-icons:crown" an icon that the build extracts. The latter set is white, to be tinted.
///
/// A sprite has no resolution of its own: it is rasterised when it is drawn, at the size it is seen.
class Sprite : public Asset {
public:
    static std::unique_ptr<AssetSource> MakeSource();
    /// Throws `AssetError`, which names `path`.
    static Owned<Sprite> FromSvg(std::string document, std::string_view path);
    /// Nothing for bytes that are not a PNG.
    static Owned<Sprite> FromPng(std::string_view bytes);

    /// The SVG's view box, or the PNG's pixels.
    Vec2 GetSize() const { return _size; }
    const SpriteBorder& GetBorder() const { return _border; }
    bool HasBorder() const { return _border != SpriteBorder{}; }
    /// The largest rectangle of the sprite's proportions that fits in the middle of `bounds`.
    Rect FitInside(const Rect& bounds) const;

    /// The picture with its longer side about that many pixels. A PNG is never enlarged.
    Bitmap Rasterize(int longerSide) const;
    /// Its place in the atlas when it is seen that many pixels large; it is put there if need be. Given the longer
    /// side of the screen, it is never finer than that screen can show.
    const AtlasRegion& Locate(Atlas& atlas, Vec2 pixels, float screenSide = 0) const;
    /// Never used twice, even after the sprite has gone, so caches can key on it.
    std::uint32_t GetSerial() const { return _serial; }

private:
    std::uint32_t _serial = Atlas::NewSource();
    Vec2 _size{1};
    SpriteBorder _border;
    std::optional<Svg> _svg;
    Bitmap _pixels;
};

} // namespace Engine
