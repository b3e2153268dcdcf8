#pragma once

#include "app/Prelude.h"
#include "engine/render/sprites/Sprite.h"

namespace App {

/// The look of a shop badge: assets/badges/<name>.json.
struct BadgeVisual : Asset {
    /// How the lettering on it is painted.
    struct TextMaterial {
        Color color;
        Color outlineColor = Color::Black;

        DESCRIBE(TextMaterial, (), color, outlineColor)
    };

    const Sprite* badgeSprite = nullptr;
    TextMaterial textMaterial;

    DESCRIBE(BadgeVisual, (Asset), badgeSprite, textMaterial)
};

} // namespace App
