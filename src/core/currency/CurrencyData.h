#pragma once

#include "core/currency/CurrencyFlight.h"
#include "core/toolbox/values/UniqueDataAsset.h"
#include "engine/scene/templates/Template.h"

namespace Core {

/// Where a currency's balance is shown while the player plays: its counter on the menu's top bar, which screens that
/// show icons landing copy in their own look.
struct CurrencyBarData {
    /// A template whose root is a `CurrencyBar`.
    const Engine::Template* Template = nullptr;
    float Width = 300;

    DESCRIBE(CurrencyBarData, (), Template, Width)
};

/// A currency: a row of data/currencies.json, which says all that the screens need to show it. Its `Uid` is its key
/// in the save.
struct CurrencyData : UniqueDataAsset {
    std::string Title;
    /// The name of its icon inside text, one of those in text/markup.json.
    std::string FontSpriteName;
    const Sprite* Icon = nullptr;
    /// What a new player is given.
    float InitialValue = 0;
    /// Only a currency with a bar flies to it when it is granted; the others change at once.
    std::optional<CurrencyBarData> Bar;
    std::optional<CurrencyFlight> Flight;
    /// The amount from which the most icons fly: an amount flies as many wherever it is granted.
    int FlightAmountForMost = 1000;
    /// The reward kinds by which configs grant it without naming its row: the shop's and the lucky spin's older
    /// configs, which name gold, gems and tickets as kinds of their own, and stored files written from them.
    std::vector<std::string> RewardKinds;

    /// Its icon as text, to put before an amount: "<sprite=gold>".
    std::string GetTextSprite() const { return fmt::format("<sprite={}>", FontSpriteName); }

    DESCRIBE(CurrencyData, (UniqueDataAsset), Title, FontSpriteName, Icon, InitialValue, Bar, Flight,
             FlightAmountForMost, RewardKinds)
};

/// An amount of one currency, such as a price.
struct CurrencyValueData {
    const CurrencyData* currencyData = nullptr;
    int value = 0;

    DESCRIBE(CurrencyValueData, (), currencyData, value)
};

} // namespace Core
