#pragma once

#include "app/configs/ShopPacks.h"
#include "core/currency/CurrencyData.h"

namespace App {

/// The game's currencies: each is a row of data/currencies.json, which also says how it is shown. The rules name the
/// few that they are about (upgrades cost gold, the road climbs by trophies, leagues follow experience); screens go
/// through all of them, or look one up by its id.
struct CurrencyDatabase : Asset {
    /// The order of reward lists.
    std::vector<const CurrencyData*> SortOrderInRewards;

    /// In the table's order.
    std::vector<const CurrencyData*> GetCurrencies() const { return Assets::GetAll<CurrencyData>(); }
    /// Throws for an id that is no currency's.
    const CurrencyData* GetCurrency(std::string_view id) const {
        if (const CurrencyData* currency = Assets::Find<CurrencyData>(id))
            return currency;
        throw std::out_of_range{fmt::format("Currency not found in database (CurrencyId '{}')", id)};
    }

    /// Gold's row is the one that the backend's gold packs leave unsaid.
    static constexpr std::string_view GoldId = CoinPack::CurrencyId;
    static constexpr std::string_view GemId = "gem";
    static constexpr std::string_view TrophyId = "trophy";
    static constexpr std::string_view XpId = "xp";
    static constexpr std::string_view TicketId = "ticket";
    const CurrencyData* Gold() const { return GetCurrency(GoldId); }
    const CurrencyData* Gem() const { return GetCurrency(GemId); }
    const CurrencyData* Trophy() const { return GetCurrency(TrophyId); }
    const CurrencyData* Xp() const { return GetCurrency(XpId); }
    const CurrencyData* Ticket() const { return GetCurrency(TicketId); }

    DESCRIBE(CurrencyDatabase, (Asset), SortOrderInRewards)
};

} // namespace App
