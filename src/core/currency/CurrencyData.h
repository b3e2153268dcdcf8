#pragma once

#include "core/toolbox/values/UniqueDataAsset.h"
#include "engine/render/sprites/Sprite.h"

namespace Core {

/// A currency: a row of data/currencies.json. Its `Uid` is its key in the save.
struct CurrencyData : UniqueDataAsset {
    std::string Title;
    /// The name of its icon inside text.
    std::string FontSpriteName;
    const Sprite* Icon = nullptr;
    /// What a new player is given.
    float InitialValue = 0;

    DESCRIBE(CurrencyData, (UniqueDataAsset), Title, FontSpriteName, Icon, InitialValue)
};

/// An amount of one currency, such as a price.
struct CurrencyValueData {
    const CurrencyData* currencyData = nullptr;
    int value = 0;

    DESCRIBE(CurrencyValueData, (), currencyData, value)
};

} // namespace Core
