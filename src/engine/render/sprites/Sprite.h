#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/sprites/Bitmap.h"

#include <memory>
#include <string>

namespace Engine {

/// The rim of a sprite that keeps its size when the sprite is sliced, in the sprite's own units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture for the screen: "currency/gold" is assets/sprites/currency/gold.svg (or .png), and "noto:trophy" or
/// "game-icons:crown" an icon that the build extracts. The latter set is white, to be tinted.
///
/// A sprite has no resolution of its own: it is rasterised when it is drawn, at the size it is seen. An SVG declares
/// a border for slicing on its root element: `data-border="left top right bottom"`, or one number for all four.
class Sprite : public Asset {
public:
    /// These give nothing for bytes that are not such a picture.
    static std::unique_ptr<Sprite> FromSvg(std::string document);
    static std::unique_ptr<Sprite> FromPng(std::string_view bytes);

    /// The SVG's view box, or the PNG's pixels.
    Vec2 GetSize() const { return _size; }
    const SpriteBorder& GetBorder() const { return _border; }
    bool HasBorder() const { return _border != SpriteBorder{}; }
    /// The largest rectangle of the sprite's proportions that fits in the middle of `bounds`.
    Rect FitInside(const Rect& bounds) const;

    /// The picture with its longer side about that many pixels. A PNG is never enlarged.
    Bitmap Rasterize(int longerSide) const;
    /// Never used twice, even after the sprite has gone, so caches can key on it.
    std::uint32_t GetSerial() const { return _serial; }

private:
    static std::uint32_t NextSerial();

    std::uint32_t _serial = NextSerial();
    Vec2 _size{1};
    SpriteBorder _border;
    std::string _svg;
    Bitmap _pixels;
};

} // namespace Engine
