#pragma once

#include <span>
#include <string_view>

namespace VornGames::Framework::Common::CurrencyTools {

/// The country that writes a currency for the game, as the first of the system's locales with a country that pays in
/// it. The table saves walking every locale at start-up, which kept much of the locale library in memory for a shop
/// that prices in one currency.
struct CurrencyCulture {
    std::string_view isoCode;
    std::string_view locale;
    /// As that locale writes it.
    std::string_view symbol;
};

/// Sorted by code.
std::span<const CurrencyCulture> GetCurrencyCultures();
/// Null for a code that no country pays in; the code is in capitals.
const CurrencyCulture* FindCurrencyCulture(std::string_view isoCode);

} // namespace VornGames::Framework::Common::CurrencyTools
