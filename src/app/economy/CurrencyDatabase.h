#pragma once

#include "core/currency/CurrencyData.h"

namespace App {

/// The game's five currencies.
struct CurrencyDatabase : Asset {
    static constexpr const char* TrophyFontSpriteName = "<sprite=1>";

    const CurrencyData* Gold = nullptr;
    const CurrencyData* Gem = nullptr;
    const CurrencyData* Trophy = nullptr;
    const CurrencyData* Xp = nullptr;
    const CurrencyData* Ticket = nullptr;
    /// Also the currencies that a new player is given their initial value of.
    std::vector<const CurrencyData*> SortOrderInRewards;

    const CurrencyData* GetCurrency(std::string_view id) const {
        for (const CurrencyData* currency : {Gold, Gem, Trophy, Xp, Ticket}) {
            if (currency->Uid == id)
                return currency;
        }
        throw std::out_of_range{fmt::format("Currency not found in database (CurrencyId '{}')", id)};
    }

    DESCRIBE(CurrencyDatabase, (Asset), Gold, Gem, Trophy, Xp, Ticket, SortOrderInRewards)
};

} // namespace App
