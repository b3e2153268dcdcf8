#pragma once

#include "engine/render/sprites/Bitmap.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The rim of a sprite that keeps its size when the sprite is sliced, in the sprite's own units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A drawing of paths and basic shapes with fills, strokes and gradients. Gradients are given in percentages or with
/// `gradientUnits="userSpaceOnUse"`. The root element needs a `viewBox`. Three attributes are our own:
///
/// - `data-border="left top right bottom"` (or one number) on the root declares the border for slicing.
/// - `data-max-resolution="pixels"` on the root caps the longer side of the picture drawn from it. A drawing with no
///   edge, such as a glow, looks the same stretched from a small picture, and a large one would cost megabytes.
/// - `data-mask="true"` on a child of the root hides it, and lets the next child show only where it would have been.
class Svg {
public:
    /// Throws `AssetError`, also for elements that would be left out of the picture without a word.
    Svg(std::string document, std::string_view path);

    Vec2 GetSize() const { return _size; }
    const SpriteBorder& GetBorder() const { return _border; }
    /// None when any resolution is worth drawing.
    std::optional<int> GetMaxResolution() const { return _maxResolution; }
    Bitmap Rasterize(Vec2i pixels) const;

private:
    struct Layer {
        std::string shapes;
        std::string mask;
    };

    Bitmap Draw(std::string_view shapes, Vec2i pixels) const;

    Vec2 _origin;
    Vec2 _size;
    SpriteBorder _border;
    std::optional<int> _maxResolution;
    /// What every layer needs: the root's paint attributes, as an open group, and the gradients.
    std::string _preamble;
    std::vector<Layer> _layers;
};

} // namespace Engine
