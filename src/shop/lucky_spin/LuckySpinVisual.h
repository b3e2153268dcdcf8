#pragma once

#include "app/Prelude.h"
#include "engine/render/sprites/Sprite.h"

namespace LuckySpinSystem {

/// The themed look of a lucky spin pack, on its shop card and its pack screen: assets/lucky_spin/<visualId>.json,
/// loaded by the pack's `visualId` as its content key.
struct LuckySpinVisual : Asset {
    /// How the titles and prices on it are painted.
    struct TextMaterial {
        Color color = Color::White;
        Color outlineColor = Color::Black;

        DESCRIBE(TextMaterial, (), color, outlineColor)
    };

    const Sprite* background = nullptr;
    const Sprite* header = nullptr;
    /// The card's foot, under its price.
    const Sprite* bottom = nullptr;
    const Sprite* closeButton = nullptr;
    const Sprite* dropHeader = nullptr;
    const Sprite* dropScrollBackground = nullptr;
    const Sprite* sliderBox = nullptr;
    const Sprite* sliderBackground = nullptr;
    const Sprite* sliderHandle = nullptr;
    TextMaterial textMaterial;

    DESCRIBE(LuckySpinVisual, (Asset), background, header, bottom, closeButton, dropHeader, dropScrollBackground,
             sliderBox, sliderBackground, sliderHandle, textMaterial)
};

} // namespace LuckySpinSystem
