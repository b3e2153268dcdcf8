#pragma once

#include "core/Prelude.h"
#include "engine/render/sprites/Sprite.h"

namespace Core {

/// The look of the icons that fly from whatever granted a currency to its bar.
struct CurrencyFlight {
    const Sprite* particleSprite = nullptr;
    Color trailColor = Color::Clear;
    float size = 84;

    DESCRIBE(CurrencyFlight, (), particleSprite, trailColor, size)
};

} // namespace Core
