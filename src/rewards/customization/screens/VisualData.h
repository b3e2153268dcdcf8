#pragma once

#include "app/Prelude.h"
#include "engine/render/sprites/Sprite.h"

namespace CustomizationSystem::UI {

/// How a rarity dresses the detail panel of a customization tab: its tag, the mark behind the quote, and either a
/// picture or a colour behind the preview with a light in that rarity's tint.
struct VisualData {
    const Sprite* rarityImage = nullptr;
    std::string rarityText;
    const Sprite* quoteImage = nullptr;
    bool useBackgroundImage = false;
    const Sprite* backgroundImage = nullptr;
    Color backgroundDarkColor = Color::Clear;
    Color backgroundLightColor = Color::Clear;

    DESCRIBE(VisualData, (), rarityImage, rarityText, quoteImage, useBackgroundImage, backgroundImage,
             backgroundDarkColor, backgroundLightColor)
};

} // namespace CustomizationSystem::UI
